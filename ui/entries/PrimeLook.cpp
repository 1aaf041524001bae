/*
 * Draws each prime that follows a character closer to it while keeping the text's characters. A
 * label's plain caption becomes rich text with a letter-spacing span on the character before each
 * prime and on the prime itself. A plain-text box gets the same negative spacing merged into its
 * document. The pixel amounts come from primeTuckBefore and primeTuckAfter with the widget's own
 * font metrics.
 */
#include "entries/PrimeLook.h"

#include "report/TightPrimes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
// Letter spacing after the character at `at` of the box's text.
void spaceAfter(QPlainTextEdit* box, int at, int pixels) {
    QTextCursor cursor(box->document());
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    // Absolute pixels, negated so that the following character moves `pixels` closer.
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(-pixels);
    cursor.mergeCharFormat(format);
}

QString spaced(QChar character, int pixels) {
    return QStringLiteral("<span style=\"letter-spacing:%1px\">%2</span>")
        .arg(-pixels)
        .arg(QString(character).toHtmlEscaped());
}
} // namespace

void tightenPrimes(QLabel* label) {
    const QString text = label->text();
    // Rich text is left alone, which also makes a second call do nothing; so is text with no prime
    // after its first character.
    if (label->textFormat() == Qt::RichText || text.indexOf(kPrime, 1) < 1) {
        return;
    }
    const QFontMetrics metrics(label->font());
    // Blanks and line breaks stay as the plain text had them.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (qsizetype at = 0; at < text.size(); ++at) {
        // In "ρ′x", index 0 gets the before-tuck, index 1 the after-tuck, and x stays plain.
        const bool symbol = at + 1 < text.size() && text.at(at + 1) == kPrime;
        if (symbol) {
            html += spaced(text.at(at), primeTuckBefore(metrics, text.at(at)));
        } else if (at > 0 && text.at(at) == kPrime) {
            html += spaced(kPrime, primeTuckAfter(metrics));
        } else if (text.at(at) == QLatin1Char('\n')) {
            html += QStringLiteral("<br>");
        } else {
            html += QString(text.at(at)).toHtmlEscaped();
        }
    }
    // The format is set before the text so that the markup is interpreted rather than shown.
    label->setTextFormat(Qt::RichText);
    label->setText(html + QStringLiteral("</span>"));
}

void tightenPrimes(QPlainTextEdit* box) {
    const QString text = box->toPlainText();
    const QFontMetrics metrics(box->font());
    for (qsizetype at = text.indexOf(kPrime, 1); at > 0; at = text.indexOf(kPrime, at + 1)) {
        spaceAfter(box, static_cast<int>(at - 1), primeTuckBefore(metrics, text.at(at - 1)));
        spaceAfter(box, static_cast<int>(at), primeTuckAfter(metrics));
    }
}
