#pragma once

// The calculation sheet's HTML page as its goldens hold it.

#include <QRegularExpression>
#include <QString>

// The page with its plots' drawing left out (the places of their ticks and
// labels follow the fonts' metrics): each <svg> keeps only its texts.
inline QString withPlotTextsOnly(const QString& html) {
    static const QRegularExpression svg(QStringLiteral("<svg.*?</svg>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression text(QStringLiteral("<(title|text)[^>]*>([^<]*)</\\1>"));
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator plots = svg.globalMatch(html);
    while (plots.hasNext()) {
        const QRegularExpressionMatch plot = plots.next();
        result += html.mid(from, plot.capturedStart() - from) + QStringLiteral("<svg>");
        QRegularExpressionMatchIterator texts = text.globalMatch(plot.captured());
        while (texts.hasNext()) {
            const QString shown = texts.next().captured(2).trimmed();
            if (!shown.isEmpty()) {
                result += u'\n' + shown;
            }
        }
        result += QStringLiteral("\n</svg>");
        from = plot.capturedEnd();
    }
    return result + html.mid(from);
}
