#include "pictures/SongFont.h"

#include <QStringList>

void registerSongFontSubstitutes() {
    const QStringList standIns{QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                               QStringLiteral("Noto Serif CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("SimSun"), standIns);
    QFont::insertSubstitutions(QStringLiteral("宋体"), standIns);
}

QFont songFont(qreal pointSize, bool bold) {
    // Whoever asks for the face first gets its stand-ins registered.
    static const bool registered = (registerSongFontSubstitutes(), true);
    Q_UNUSED(registered);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
