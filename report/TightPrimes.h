#pragma once

#include <QChar>

class QFontMetrics;
class QPainter;
class QPoint;
class QString;

// The Song face's stand-in sets the prime (′, as in ρ′ and 16′) in a full
// cell with its ink at the far end, after a symbol whose ink fills only the
// start of its own cell: ρ′ reads as ρ, a gap and an accent. These tell how
// many pixels to take away before and after a prime, so that it sits close to
// the ink of the symbol it marks, as the face's own ′ would.
inline constexpr QChar kPrime(0x2032);
int primeTuckBefore(const QFontMetrics& metrics, QChar symbol);
int primeTuckAfter(const QFontMetrics& metrics);

// Draws one line of text from `start` on its baseline, with every prime
// after a character tucked close to it.
void drawWithTightPrimes(QPainter& painter, const QPoint& start, const QString& text);
