#include "SheetFont.h"

#include <QFontInfo>
#include <QStringList>

QFont sheetFont(qreal pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(pointSize);
    return font;
}

QString sheetFontFamily() {
    return QFontInfo(sheetFont(10.5)).family();
}
