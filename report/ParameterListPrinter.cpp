/*
 * Prints the list's CR LF lines from top to bottom in the painter's default font, starting a new
 * page as each one fills. The QPrinter form calls the paged-device form.
 */
#include "ParameterListPrinter.h"

#include "TightPrimes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

bool printParameterList(QPrinter& printer, const QString& list, int copies) {
    // The loop draws every copy itself, so the printer is set to one copy.
    printer.setCopyCount(1);
    return printParameterList(static_cast<QPagedPaintDevice&>(printer), list, copies);
}

bool printParameterList(QPagedPaintDevice& printer, const QString& list, int copies) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    QStringList lines = list.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // the list's last line ends with CR LF too
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = 0;
    // Each copy starts right below the previous one, because y is not reset between copies.
    for (int copy = 0; copy < copies; ++copy) {
        for (const QString& line : std::as_const(lines)) {
            // The y > 0 check lets a page's first line be drawn even when it is taller than the
            // page.
            if (y > 0 && y + lineHeight > pageHeight) {
                if (!printer.newPage()) {
                    painter.end();
                    return false;
                }
                y = 0;
            }
            // The point given is the baseline, one ascent below the line's top.
            drawWithTightPrimes(painter, QPoint(0, y + metrics.ascent()), line);
            y += lineHeight;
        }
    }
    return painter.end();
}
