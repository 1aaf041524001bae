#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// A short text of one or more lines ('\n') in which symbols carry their
// indices: <sub>…</sub> sets a subscript, <sup>…</sup> a superscript and
// <i>…</i> an italic symbol, as in "σ<sub>bb</sub>" or "<i>Y</i><sub>F</sub>".
// Indices and primes (ρ′, 3°43′) are set close to the ink of their symbol.
class MarkedText {
public:
    explicit MarkedText(const QString& markup);

    // Whether the text marks an index or an italic symbol at all.
    static bool hasMarks(const QString& text);

    // The room the lines take in the given font.
    QSize size(const QFont& font) const;
    // The lines laid out in the given font, aligned within the rectangle.
    void draw(QPainter& painter, const QFont& font, const QRect& area,
              Qt::Alignment alignment) const;

private:
    enum class Script { Normal, Sub, Super };
    struct Run {
        QString text;
        Script script = Script::Normal;
        bool italic = false;
        bool tucked = false; // a prime, set close to the character before it
    };
    using Line = QList<Run>;

    // A run placed on its line: x from the line's start, shift below the baseline.
    struct PlacedRun {
        QFont font;
        QString text;
        int x = 0;
        int shift = 0;
    };
    // A line placed: its runs, its width and its extent above and below the baseline.
    struct LineLayout {
        QList<PlacedRun> runs;
        int width = 0;
        int ascent = 0;
        int descent = 0;
    };

    static QFont runFont(const QFont& font, const Run& run);
    static int baselineShift(const QFont& font, Script script);
    static LineLayout layOut(const QFont& font, const Line& line);
    QList<LineLayout> layOut(const QFont& font) const;

    QList<Line> lines_;
};
