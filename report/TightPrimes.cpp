/*
 * Measures from the font's metrics how far each side of a prime's cell overhangs the ink, and
 * draws a line in pieces, stepping the pen back by those amounts around every prime after another
 * character.
 */
#include "TightPrimes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace {
// The blank the face leaves after the ink of a character.
int trailingBlank(const QFontMetrics& metrics, QChar character) {
    return qMax(0, metrics.horizontalAdvance(character) -
                       (metrics.boundingRect(character).right() + 1));
}
} // namespace

int primeTuckBefore(const QFontMetrics& metrics, QChar symbol) {
    return qMax(0, trailingBlank(metrics, symbol) - 1) +
           qMax(0, metrics.boundingRect(kPrime).left());
}

int primeTuckAfter(const QFontMetrics& metrics) {
    return qMax(0, trailingBlank(metrics, kPrime) - 1);
}

void drawWithTightPrimes(QPainter& painter, const QPoint& start, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    int x = start.x();
    qsizetype from = 0;
    // The search starts at index 1, so a prime that opens the line stays in the final piece as it
    // is. Each later prime splits off the text before it, then itself, and the rest follows.
    for (qsizetype at = text.indexOf(kPrime, 1); at > 0; at = text.indexOf(kPrime, at + 1)) {
        const QString before = text.mid(from, at - from);
        painter.drawText(x, start.y(), before);
        x += metrics.horizontalAdvance(before) - primeTuckBefore(metrics, text.at(at - 1));
        painter.drawText(x, start.y(), QString(kPrime));
        x += metrics.horizontalAdvance(kPrime) - primeTuckAfter(metrics);
        from = at + 1;
    }
    painter.drawText(x, start.y(), text.mid(from));
}
