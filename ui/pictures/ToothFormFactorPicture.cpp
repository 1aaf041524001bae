/*
 * Draws step 5's table of tooth form factors on a 404 × 118 sheet: a title, a head row of
 * alternating z and Y columns, and four rows of values from kFormFactors laid out as four pairs of
 * columns, with 2-pixel rules between the pairs. The pixmap is drawn on the first call and kept
 * for the run.
 */
#include "calc/ReferenceTables.h"
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

namespace {
// Row `row` of the printed table: the table's four pairs of columns read down.
QStringList formFactorRow(int row) {
    constexpr int rows = 4;
    QStringList cells;
    for (int pair = 0; pair < 4; ++pair) {
        // The table is read down each pair, so entry pair · 4 + row: row 1 takes entries 1, 5, 9
        // and 13 of the sixteen.
        const FormFactorRow& factor = kFormFactors[std::size_t(pair * rows + row)];
        // Converted with their explicit sizes, so no terminating null is read.
        cells << QString::fromUtf8(factor.Zv.data(), qsizetype(factor.Zv.size()))
              << QString::fromUtf8(factor.YF.data(), qsizetype(factor.YF.size()));
    }
    return cells;
}

QPixmap drawToothFormFactor() {
    TablePainter table(404, 118);
    table.setFont(14);
    table.text(QRect(0, 0, 404, 19), QCoreApplication::translate(
                                         "ReferencePicture", "蜗轮齿形系数 <i>Y</i><sub>F</sub>"));

    table.setFont(12);
    // Eight columns of 50 from x 2 end at 402; five rows of 19 from y 21 end at 116.
    const TableGrid grid(QPoint(2, 21), {50, 50, 50, 50, 50, 50, 50, 50}, {19, 19, 19, 19, 19});
    const QString zv = QStringLiteral("<i>z</i><sub>v</sub>");
    const QString yf = QStringLiteral("<i>Y</i><sub>F</sub>");
    table.row(grid, 0, 0, {zv, yf, zv, yf, zv, yf, zv, yf});
    for (int row = 0; row < 4; ++row)
        table.row(grid, row + 1, 0, formFactorRow(row));
    for (int pair = 1; pair < 4; ++pair) {
        // The z column of each pair after the first, columns 2, 4 and 6, taken over all rows.
        const QRect zvColumn = grid.cell(0, 2 * pair, grid.rowCount(), 1);
        // bottomLeft() is the last row's bottom pixel; one more reaches the bottom rule, so the
        // rule spans the table's full height.
        table.rule(zvColumn.topLeft(), zvColumn.bottomLeft() + QPoint(0, 1), 2);
    }
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::toothFormFactor() {
    static const QPixmap picture = drawToothFormFactor();
    return picture;
}
