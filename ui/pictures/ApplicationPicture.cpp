/*
 * Draws the table of worm drive uses by wheel speed once, as a 450 by 157 pixmap, and returns it
 * cached.
 */
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

namespace {
QPixmap drawApplication() {
    TablePainter table(450, 157);
    table.setFont(14);
    table.text(QRect(0, 0, 450, 20),
               QCoreApplication::translate("ReferencePicture", "蜗杆传动的应用"));

    table.setFont(12);
    // Six columns, 62+76+92+80+70+66 = 446, from x 2 reach x 448, the note's width. Row 0 is 72
    // high for the wrapped uses and row 1 is 30 for the speeds, ending at y 123, above the note at
    // 130.
    const TableGrid grid(QPoint(2, 21), {62, 76, 92, 80, 70, 66}, {72, 30});
    table.row(
        grid, 0, 0,
        {QCoreApplication::translate("ReferencePicture", "应用"),
         QCoreApplication::translate("ReferencePicture",
                                     "齿轮机床分度副读数装置的精密传动、电动机调速传动等"),
         QCoreApplication::translate(
             "ReferencePicture",
             "齿轮机床或高精度机床的进给系统、工业用高速或重载调速器、一般读数装置"),
         QCoreApplication::translate("ReferencePicture",
                                     "一般机床进给调速系统、工业用一般调速器及动力传动装置"),
         QCoreApplication::translate("ReferencePicture", "圆周速度较小、每天工作时间较短的传动"),
         QCoreApplication::translate("ReferencePicture", "低速、不重要的传动或手动机构")});
    // The head's newline splits it over two lines of the 30-pixel row.
    table.row(grid, 1, 0,
              {QCoreApplication::translate("ReferencePicture", "蜗轮圆周\n速度V<sub>2</sub>"),
               QStringLiteral("≥7.5m/s"), QStringLiteral("≥5m/s"), QStringLiteral("≤7.5m/s"),
               QStringLiteral("≤3m/s"), QStringLiteral("≤1.5m/s")});

    table.setTextColor(Qt::red);
    table.text(
        QRect(2, 130, 448, 16),
        QCoreApplication::translate("ReferencePicture",
                                    "当蜗轮圆周速度V2≤3m/s时，Kv=1～1.1；当V2≥3m/s时，Kv=1.1～1.2"),
        Qt::AlignLeft | Qt::AlignVCenter);
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::application() {
    // Drawn on the first call only; later calls return the same pixmap.
    static const QPixmap picture = drawApplication();
    return picture;
}
