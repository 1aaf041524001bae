#include "ReferencePicture.h"
#include "TablePainter.h"

namespace {
// Tooth form factor YF of the wheel by its equivalent number of teeth, in four
// pairs of columns read down.
const QStringList factors[] = {
    {QStringLiteral("20"), QStringLiteral("2.24"), QStringLiteral("30"), QStringLiteral("1.99"),
     QStringLiteral("40"), QStringLiteral("1.76"), QStringLiteral("80"), QStringLiteral("1.52")},
    {QStringLiteral("24"), QStringLiteral("2.12"), QStringLiteral("32"), QStringLiteral("1.94"),
     QStringLiteral("45"), QStringLiteral("1.68"), QStringLiteral("100"), QStringLiteral("1.47")},
    {QStringLiteral("26"), QStringLiteral("2.10"), QStringLiteral("35"), QStringLiteral("1.86"),
     QStringLiteral("50"), QStringLiteral("1.64"), QStringLiteral("150"), QStringLiteral("1.44")},
    {QStringLiteral("28"), QStringLiteral("2.04"), QStringLiteral("37"), QStringLiteral("1.82"),
     QStringLiteral("60"), QStringLiteral("1.59"), QStringLiteral("300"), QStringLiteral("1.40")},
};

QPixmap drawToothFormFactor() {
    TablePainter table(404, 118);
    table.setFont(14);
    table.text(QRect(0, 0, 404, 19), QStringLiteral("蜗轮齿形系数 <i>Y</i><sub>F</sub>"));

    table.setFont(12);
    const TableGrid grid(QPoint(2, 21), {50, 50, 50, 50, 50, 50, 50, 50}, {19, 19, 19, 19, 19});
    const QString zv = QStringLiteral("<i>z</i><sub>v</sub>");
    const QString yf = QStringLiteral("<i>Y</i><sub>F</sub>");
    table.row(grid, 0, 0, {zv, yf, zv, yf, zv, yf, zv, yf});
    for (int row = 0; row < 4; ++row)
        table.row(grid, row + 1, 0, factors[row]);
    for (int pair = 1; pair < 4; ++pair) {
        const QRect zvColumn = grid.cell(0, 2 * pair, grid.rowCount(), 1);
        table.rule(zvColumn.topLeft(), zvColumn.bottomLeft() + QPoint(0, 1), 2);
    }
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::toothFormFactor() {
    static const QPixmap picture = drawToothFormFactor();
    return picture;
}
