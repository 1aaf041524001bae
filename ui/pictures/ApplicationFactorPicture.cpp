/*
 * Draws the application factor table KA once as a 450 by 157 pixmap, and returns that cached
 * picture on each call.
 */
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

namespace {
QPixmap drawApplicationFactor() {
    TablePainter table(450, 157);
    table.setFont(14);
    table.text(QRect(0, 0, 450, 20),
               QCoreApplication::translate("ReferencePicture", "工作情况系数K<sub>A</sub>"));

    table.setFont(12);
    // Four columns, 146+100+100+96 = 442, from x 4 reach x 446, the width of the notes. Five rows,
    // 18+18+20+20+20 = 100, from y 21 end at y 121, where the first note starts.
    const TableGrid grid(QPoint(4, 21), {146, 100, 100, 96}, {18, 18, 20, 20, 20});
    // The driver head spans both head rows; the driven head spans the three value columns of row
    // 0, and row 1 fills those columns from column 1.
    table.cell(grid.cell(0, 0, 2, 1), QCoreApplication::translate("ReferencePicture", "动力机"));
    table.cell(grid.cell(0, 1, 1, 3), QCoreApplication::translate("ReferencePicture", "工作机"));
    table.row(grid, 1, 1,
              {QCoreApplication::translate("ReferencePicture", "均匀"),
               QCoreApplication::translate("ReferencePicture", "中等冲击"),
               QCoreApplication::translate("ReferencePicture", "严重冲击")});
    table.row(grid, 2, 0,
              {QCoreApplication::translate("ReferencePicture", "电动机、汽轮机"),
               QStringLiteral("0.8～1.25"), QStringLiteral("0.9～1.5"),
               QStringLiteral("1.0～1.75")});
    table.row(grid, 3, 0,
              {QCoreApplication::translate("ReferencePicture", "多缸内燃机"),
               QStringLiteral("0.9～1.50"), QStringLiteral("1.0～1.75"),
               QStringLiteral("1.25～2.0")});
    table.row(grid, 4, 0,
              {QCoreApplication::translate("ReferencePicture", "单缸内燃机"),
               QStringLiteral("1.0～1.75"), QStringLiteral("1.25～2.0"),
               QStringLiteral("1.5～2.25")});

    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    table.text(QRect(4, 121, 446, 15),
               QCoreApplication::translate("ReferencePicture",
                                           "注：小值用于每日偶而工作，大值用于长期连续工作。"),
               leftAligned);
    // Set after the first note, so only the last line is red.
    table.setTextColor(Qt::red);
    table.text(
        QRect(4, 139, 446, 15),
        QCoreApplication::translate("ReferencePicture", "双击本图表可完成图表KA与图表Kv之间的切换"),
        leftAligned);
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::applicationFactor() {
    // Built on the first call only; later calls return the same pixmap.
    static const QPixmap picture = drawApplicationFactor();
    return picture;
}
