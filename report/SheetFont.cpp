/*
 * Picks the sheet's font families: a Latin serif list for non-Chinese sheets, placed ahead of a
 * Song face list. The families are offered as a QFont, as resolved family names and as a CSS list.
 */
#include "SheetFont.h"

#include "SheetText.h"

#include <QFontInfo>
#include <QStringList>

namespace {

QStringList songFaces() {
    return {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("AR PL UMing TW"), QStringLiteral("Noto Serif CJK SC")};
}

// Liberation Serif (fonts-liberation2) has the metrics of Times New Roman.
QStringList latinFaces() {
    // A Chinese sheet gets no Latin faces, so the Song face sets its Latin text too.
    if (sheetLanguage().startsWith(u"zh")) {
        return {};
    }
    return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
            QStringLiteral("DejaVu Serif")};
}

QFont fontOf(const QStringList& families, qreal pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

QFont sheetFont(qreal pointSize) {
    return fontOf(latinFaces() + songFaces(), pointSize);
}

QString sheetFontFamily() {
    // QFontInfo gives the family the system actually matched, not the first one asked for.
    return QFontInfo(fontOf(songFaces(), 10.5)).family();
}

QString sheetLatinFamily() {
    const QStringList latin = latinFaces();
    return latin.isEmpty() ? QString() : QFontInfo(fontOf(latin, 10.5)).family();
}

QString sheetFontFamilies() {
    QStringList css;
    for (const QString& face : latinFaces() + songFaces()) {
        // Names with a space or a non-ASCII first character are quoted: "AR PL UMing CN" and "宋体"
        // are quoted, SimSun is not.
        css << (face.contains(u' ') || face.front().unicode() > 0x7f ? u'"' + face + u'"' : face);
    }
    // The generic serif family comes last, for when none of the named faces is installed.
    return css.join(QStringLiteral(", ")) + QStringLiteral(", serif");
}
