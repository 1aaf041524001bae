#include "ReferencePicture.h"
#include "TablePainter.h"

#include <iterator>

namespace {
// Equivalent friction angle by sliding speed: tin bronze on hard and on soft
// worms, tin-free bronze on hard worms, grey cast iron on hard and soft worms.
const QStringList angles[] = {
    {QStringLiteral("0.25"), QStringLiteral("3°43′"), QStringLiteral("4°17′"),
     QStringLiteral("5°43′"), QStringLiteral("5°43′"), QStringLiteral("6°51′")},
    {QStringLiteral("0.50"), QStringLiteral("3°09′"), QStringLiteral("3°43′"),
     QStringLiteral("5°09′"), QStringLiteral("5°09′"), QStringLiteral("5°43′")},
    {QStringLiteral("1.0"), QStringLiteral("2°35′"), QStringLiteral("3°09′"),
     QStringLiteral("4°00′"), QStringLiteral("4°00′"), QStringLiteral("5°09′")},
    {QStringLiteral("1.5"), QStringLiteral("2°17′"), QStringLiteral("2°52′"),
     QStringLiteral("3°43′"), QStringLiteral("3°43′"), QStringLiteral("4°34′")},
    {QStringLiteral("2.0"), QStringLiteral("2°00′"), QStringLiteral("2°35′"),
     QStringLiteral("3°09′"), QStringLiteral("3°09′"), QStringLiteral("4°00′")},
    {QStringLiteral("2.5"), QStringLiteral("1°43′"), QStringLiteral("2°17′"),
     QStringLiteral("2°52′"), QString(), QString()},
    {QStringLiteral("3.0"), QStringLiteral("1°36′"), QStringLiteral("2°00′"),
     QStringLiteral("2°35′"), QString(), QString()},
    {QStringLiteral("4.0"), QStringLiteral("1°22′"), QStringLiteral("1°47′"),
     QStringLiteral("2°17′"), QString(), QString()},
    {QStringLiteral("5.0"), QStringLiteral("1°16′"), QStringLiteral("1°40′"),
     QStringLiteral("2°00′"), QString(), QString()},
    {QStringLiteral("8.0"), QStringLiteral("1°02′"), QStringLiteral("1°29′"),
     QStringLiteral("1°43′"), QString(), QString()},
    {QStringLiteral("10"), QStringLiteral("0°55′"), QStringLiteral("1°22′"), QString(), QString(),
     QString()},
    {QStringLiteral("15"), QStringLiteral("0°48′"), QStringLiteral("1°09′"), QString(), QString(),
     QString()},
    {QStringLiteral("24"), QStringLiteral("0°45′"), QString(), QString(), QString(), QString()},
};

QPixmap drawFrictionAngle() {
    TablePainter table(450, 261);
    table.setFont(13);
    table.text(QRect(0, 1, 450, 13), QStringLiteral("圆柱蜗杆传动的当量摩擦角ρ′"));

    table.setFont(12);
    const int headRows = 3;
    const int valueRows = int(std::size(angles));
    QList<int> rowHeights{13, 13, 15};
    rowHeights.append(QList<int>(valueRows, 14));
    const TableGrid grid(QPoint(3, 14), {118, 65, 65, 65, 65, 65}, rowHeights);

    table.cell(grid.cell(0, 0), QStringLiteral("蜗轮齿圈材料"));
    table.cell(grid.cell(0, 1, 1, 2), QStringLiteral("锡青铜"));
    table.cell(grid.cell(0, 3), QStringLiteral("无锡青铜"));
    table.cell(grid.cell(0, 4, 1, 2), QStringLiteral("灰铸铁"));
    const QString hard = QStringLiteral("≥45HRC");
    const QString soft = QStringLiteral("<45HRC");
    table.row(grid, 1, 0, {QStringLiteral("蜗杆齿面硬度"), hard, soft, hard, hard, soft});
    table.cell(grid.cell(2, 0), QStringLiteral("滑动速度 v<sub>s</sub>/(m·s<sup>-1</sup>)"));
    table.cell(grid.cell(2, 1, 1, 5), QStringLiteral("当量摩擦角 ρ′"));
    for (int row = 0; row < valueRows; ++row)
        table.row(grid, headRows + row, 0, angles[row]);

    // The second note is too long for the table's width in the table's face
    // size; the notes take the small face, set solid.
    table.setFont(11);
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignTop;
    const int notesTop = grid.bounds().bottom() + 2;
    table.text(QRect(4, notesTop, 446, 11), QStringLiteral("注：1. 中间值可用插入法求得。"),
               leftAligned);
    table.text(QRect(4, notesTop + 11, 446, 11),
               QStringLiteral(
                   "2. 硬度≥45HRC的蜗杆其ρ′值系指齿面Ra(0.2～0.8μm)，经磨合并有充分润滑的情况。"),
               leftAligned);
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::frictionAngle() {
    static const QPixmap picture = drawFrictionAngle();
    return picture;
}
