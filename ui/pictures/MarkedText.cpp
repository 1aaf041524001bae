/*
 * Parses a small markup of sub, sup and i tags and primes into lines of runs, then lays out and
 * paints them. The constructor splits at newlines and cuts each line into runs of one script and
 * slant. layOut places the runs of a line with x offsets and baseline shifts and finds the line's
 * ascent and descent. size stacks the lines with pictureLeading between them, and draw aligns that
 * block and each line in a rectangle before painting the runs.
 */
#include "pictures/MarkedText.h"

#include "pictures/PictureFont.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QString subOpen = QStringLiteral("<sub>");
const QString subClose = QStringLiteral("</sub>");
const QString superOpen = QStringLiteral("<sup>");
const QString superClose = QStringLiteral("</sup>");
const QString italicOpen = QStringLiteral("<i>");
const QString italicClose = QStringLiteral("</i>");
// U+2032, the prime.
const QChar prime(0x2032);

// The blank the face leaves after the ink of a character.
int trailingBlank(const QFontMetrics& metrics, QChar character) {
    // Advance less the right edge of the ink: with advance 8 and ink ending at x 5, the blank is 8
    // − 6 = 2; it is never negative.
    return qMax(0, metrics.horizontalAdvance(character) -
                       (metrics.boundingRect(character).right() + 1));
}
} // namespace

bool MarkedText::hasMarks(const QString& text) {
    // Only closing tags are looked for, so text with only an opening tag has no marks; a prime
    // anywhere counts.
    for (const QString& tag : {subClose, superClose, italicClose})
        if (text.contains(tag))
            return true;
    return text.contains(prime);
}

MarkedText::MarkedText(const QString& markup) {
    // Each newline gives a line, empty ones included, so "a\n" yields two lines.
    for (const QString& source : markup.split(QLatin1Char('\n'))) {
        Line line;
        Run run;
        auto closeRun = [&] {
            // Empty runs are dropped, so adjacent tags make no run.
            if (!run.text.isEmpty())
                line.append(run);
            run.text.clear();
        };
        for (qsizetype at = 0; at < source.size();) {
            const QStringView rest = QStringView(source).mid(at);
            auto mark = [&](const QString& tag) { return rest.startsWith(tag); };
            if (mark(subOpen) || mark(subClose) || mark(superOpen) || mark(superClose)) {
                closeRun();
                // <sub> gives Sub, <sup> gives Super, and either closing tag gives Normal; the
                // position then skips past the tag's '>'.
                run.script = mark(subOpen)     ? Script::Sub
                             : mark(superOpen) ? Script::Super
                                               : Script::Normal;
                at += rest.indexOf(QLatin1Char('>')) + 1;
            } else if (mark(italicOpen) || mark(italicClose)) {
                closeRun();
                // Slant is kept apart from script, so in <i>x<sub>2</sub></i> the subscript is
                // slanted too.
                run.italic = mark(italicOpen);
                at += rest.indexOf(QLatin1Char('>')) + 1;
            } else if (source.at(at) == prime && !(run.text.isEmpty() && line.isEmpty())) {
                closeRun();
                line.append(Run{QString(prime), run.script, run.italic, true});
                ++at;
            } else {
                run.text.append(source.at(at));
                ++at;
            }
        }
        closeRun();
        lines_.append(line);
    }
}

QFont MarkedText::runFont(const QFont& font, const Run& run) {
    // Indices take three quarters of the pixel size, but at least 10: 12 pixels gives 9, raised to
    // 10, and 16 gives 12.
    QFont result = run.script == Script::Normal
                       ? font
                       : pictureFont(qMax(10, qRound(font.pixelSize() * 0.75)));
    if (run.italic) {
        // The face has no italic bitmaps: a slanted symbol comes from the
        // outlines, smoothed and emboldened like the small sizes.
        result.setItalic(true);
        result.setBold(true);
        result.setStyleStrategy(
            QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    }
    return result;
}

int MarkedText::baselineShift(const QFont& font, Script script) {
    switch (script) {
    case Script::Sub:
        // At 12 pixels, qRound(1.8) = 2 down for a subscript and qRound(4.2) = 4 up for a
        // superscript.
        return qRound(font.pixelSize() * 0.15);
    case Script::Super:
        return -qRound(font.pixelSize() * 0.35);
    case Script::Normal:
        break;
    }
    return 0;
}

MarkedText::LineLayout MarkedText::layOut(const QFont& font, const Line& line) {
    const QFontMetrics metrics(font);
    LineLayout layout;
    // Starts from the base font's extent, so a line is never shorter than the base face.
    layout.ascent = metrics.ascent();
    layout.descent = metrics.descent();
    int x = 0;
    const Run* previous = nullptr;
    for (const Run& run : line) {
        const QFont face = runFont(font, run);
        const QFontMetrics faceMetrics(face);
        const bool index = run.script != Script::Normal;
        // A prime, or an index right after a normal run, is pulled left by the previous glyph's
        // trailing blank less one pixel.
        if (previous && (run.tucked || (index && previous->script == Script::Normal))) {
            // Indices and primes follow the ink of their symbol, not the
            // symbol's (often full) width.
            const QFontMetrics symbolMetrics(runFont(font, *previous));
            x -= qMax(0, trailingBlank(symbolMetrics, previous->text.back()) - 1);
        } else if (!index && previous && previous->script != Script::Normal) {
            ++x; // room for the emboldened index's ink
        }
        if (run.tucked)
            x -= faceMetrics.boundingRect(run.text.front()).left();
        const int shift = baselineShift(font, run.script);
        layout.runs.append({face, run.text, x, shift});
        // An index reaches as high and as low as its ink, which for the
        // letters and figures of indices stays well inside the face's extent.
        const QRectF extent = index ? QFontMetricsF(face).tightBoundingRect(run.text)
                                    : QRectF(0, -faceMetrics.ascent(), 0, faceMetrics.height());
        // shift is negative for superscripts, so a raised index lifts the ascent, while a
        // subscript deepens the descent.
        layout.ascent = qMax(layout.ascent, qRound(-extent.top()) - shift);
        layout.descent = qMax(layout.descent, qRound(extent.bottom()) + shift);
        x += faceMetrics.horizontalAdvance(run.text);
        if (run.tucked)
            x -= trailingBlank(faceMetrics, run.text.back()) - 1;
        previous = &run;
    }
    layout.width = x;
    return layout;
}

QList<MarkedText::LineLayout> MarkedText::layOut(const QFont& font) const {
    QList<LineLayout> layouts;
    for (const Line& line : lines_)
        layouts.append(layOut(font, line));
    return layouts;
}

QSize MarkedText::size(const QFont& font) const {
    // Height starts at minus one leading so that n lines get n − 1 gaps: two lines of ascent plus
    // descent 15 with leading L give 30 + L.
    QSize size(0, -pictureLeading);
    for (const LineLayout& layout : layOut(font)) {
        size.setWidth(qMax(size.width(), layout.width));
        size.rheight() += layout.ascent + layout.descent + pictureLeading;
    }
    return size;
}

void MarkedText::draw(QPainter& painter, const QFont& font, const QRect& area,
                      Qt::Alignment alignment) const {
    const QList<LineLayout> layouts = layOut(font);
    const int height = size(font).height();
    int top = area.top();
    // Bottom is checked before VCenter, and top is the default; centring rounds down by integer
    // division.
    if (alignment & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        top = area.top() + (area.height() - height) / 2;

    // The painter's font is set for each run, so it is saved and restored around the loop.
    painter.save();
    for (const LineLayout& layout : layouts) {
        int left = area.left();
        // Each line is aligned on its own width, so lines of a centred block can start at
        // different x.
        if (alignment & Qt::AlignRight)
            left = area.right() + 1 - layout.width;
        else if (alignment & Qt::AlignHCenter)
            left = area.left() + (area.width() - layout.width) / 2;
        // Each baseline sits the line's own ascent below its top, so a raised index pushes its
        // line down.
        const int baseline = top + layout.ascent;
        for (const PlacedRun& run : layout.runs) {
            painter.setFont(run.font);
            painter.drawText(QPoint(left + run.x, baseline + run.shift), run.text);
        }
        top += layout.ascent + layout.descent + pictureLeading;
    }
    painter.restore();
}
