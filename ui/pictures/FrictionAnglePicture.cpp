/*
 * Draws the equivalent friction angle table once as a 450 by 261 pixmap, and returns it cached.
 * Its value rows come from kFrictionAngles, so the grid's height follows that table's row count,
 * and the notes are placed from the grid's bounds rather than at a fixed y.
 */
#include "calc/ReferenceTables.h"
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

namespace {
// One row as printed: the sliding speed, then the five columns of angles.
QStringList frictionAngleRow(const FrictionAngleRow& row) {
    // An angle that is absent becomes an empty cell; the others are formatted by
    // frictionAngleText.
    QStringList cells{QString::fromUtf8(row.vs.data(), qsizetype(row.vs.size()))};
    for (const std::optional<FrictionAngle>& angle : row.angles)
        cells.append(angle ? QString::fromStdString(frictionAngleText(*angle)) : QString());
    return cells;
}

QPixmap drawFrictionAngle() {
    TablePainter table(450, 261);
    table.setFont(13);
    table.text(QRect(0, 1, 450, 13),
               QCoreApplication::translate("ReferencePicture", "圆柱蜗杆传动的当量摩擦角ρ′"));

    table.setFont(12);
    const int headRows = 3;
    const int valueRows = int(kFrictionAngles.size());
    // Three head rows of 13, 13 and 15 pixels, then 14 for each value row; from the grid top at
    // 14, the values start at y 55.
    QList<int> rowHeights{13, 13, 15};
    rowHeights.append(QList<int>(valueRows, 14));
    // Columns 118 + 5×65 = 443 from x 3 reach x 446.
    const TableGrid grid(QPoint(3, 14), {118, 65, 65, 65, 65, 65}, rowHeights);

    // Row 0 groups the hardness columns by material, with spans of 2, 1 and 2 over columns 1–5;
    // row 1 gives one hardness for each of those five columns in the same order.
    table.cell(grid.cell(0, 0), QCoreApplication::translate("ReferencePicture", "蜗轮齿圈材料"));
    table.cell(grid.cell(0, 1, 1, 2), QCoreApplication::translate("ReferencePicture", "锡青铜"));
    table.cell(grid.cell(0, 3), QCoreApplication::translate("ReferencePicture", "无锡青铜"));
    table.cell(grid.cell(0, 4, 1, 2), QCoreApplication::translate("ReferencePicture", "灰铸铁"));
    const QString hard = QStringLiteral("≥45HRC");
    const QString soft = QStringLiteral("<45HRC");
    table.row(grid, 1, 0,
              {QCoreApplication::translate("ReferencePicture", "蜗杆齿面硬度"), hard, soft, hard,
               hard, soft});
    table.cell(grid.cell(2, 0),
               QCoreApplication::translate("ReferencePicture",
                                           "滑动速度 v<sub>s</sub>/(m·s<sup>-1</sup>)"));
    table.cell(grid.cell(2, 1, 1, 5),
               QCoreApplication::translate("ReferencePicture", "当量摩擦角 ρ′"));
    for (int row = 0; row < valueRows; ++row)
        table.row(grid, headRows + row, 0, frictionAngleRow(kFrictionAngles[std::size_t(row)]));

    // The second note is too long for the table's width in the table's face
    // size; the notes take the small face, set solid.
    table.setFont(11);
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignTop;
    // Notes start 2 pixels under the grid, each 11 high, one under the other.
    const int notesTop = grid.bounds().bottom() + 2;
    table.text(QRect(4, notesTop, 446, 11),
               QCoreApplication::translate("ReferencePicture", "注：1. 中间值可用插入法求得。"),
               leftAligned);
    table.text(QRect(4, notesTop + 11, 446, 11),
               QCoreApplication::translate(
                   "ReferencePicture",
                   "2. 硬度≥45HRC的蜗杆其ρ′值系指齿面Ra(0.2～0.8μm)，经磨合并有充分润滑的情况。"),
               leftAligned);
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::frictionAngle() {
    static const QPixmap picture = drawFrictionAngle();
    return picture;
}
