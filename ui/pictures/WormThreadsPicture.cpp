/*
 * Draws step 2's table of recommended thread counts against the ratio on a 450 × 50 sheet, a
 * 13-pixel title over a two-row grid, and keeps it from the first call on.
 */
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

namespace {
QPixmap drawWormThreads() {
    TablePainter table(450, 50);
    table.setFont(13);
    table.text(QRect(0, 1, 450, 15),
               QCoreApplication::translate("ReferencePicture", "I 和 Z<sub>1</sub> 的荐用值"));

    table.setFont(12);
    // Columns of 62 and four of 95 from x 4 end at 446; two rows of 15 from y 17 end at 47, inside
    // the 50-pixel sheet.
    const TableGrid grid(QPoint(4, 17), {62, 95, 95, 95, 95}, {15, 15});
    table.row(grid, 0, 0,
              {QStringLiteral("I≈"), QStringLiteral("5～8"), QStringLiteral("7～16"),
               QStringLiteral("15～32"), QStringLiteral("30～80")});
    // Each count stands under the ratio range of its column in row 0.
    table.row(grid, 1, 0,
              {QStringLiteral("Z<sub>1</sub>"), QStringLiteral("6"), QStringLiteral("4"),
               QStringLiteral("2"), QStringLiteral("1")});
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::wormThreads() {
    static const QPixmap picture = drawWormThreads();
    return picture;
}
