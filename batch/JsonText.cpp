/*
 * Writes the pieces of the hand-built JSON: each string escaped byte by byte, singles through
 * numberText so they show the list's digits, and doubles rounded to four decimals. Either floating
 * form gives null for a value that is not finite.
 */
#include "JsonText.h"

#include "record/NumberText.h"

#include <QString>

#include <cmath>

QByteArray jsonString(const std::string& text) {
    QByteArray out = "\"";
    for (const char c : text) {
        // Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole; the unsigned copy
        // makes the control test work where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += QStringLiteral("\\u%1").arg(byte, 4, 16, QChar(u'0')).toLatin1();
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

QByteArray jsonNumber(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    return QByteArray::fromStdString(numberText(value));
}

QByteArray jsonNumber(std::int16_t value) {
    return QByteArray::number(value);
}

QByteArray jsonRounded(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    // E.g. 2.50004 gives 2.5000, and its trailing zeros are chopped to 2.5.
    QByteArray text = QByteArray::number(std::round(value * 1e4) / 1e4, 'f', 4);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    // A whole number such as 3.00001 gives 3.0000, then 3., then 3.
    if (text.endsWith('.')) {
        text.chop(1);
    }
    // -0.00001 rounds to -0.0000 and chops to -0, which is written as 0.
    return text == "-0" ? QByteArray("0") : text;
}
