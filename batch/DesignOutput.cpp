#include "DesignOutput.h"

#include "record/NumberText.h"
#include "record/RecordFields.h"
#include "report/ParameterListFile.h"

#include <QString>

#include <cmath>
#include <string>
#include <type_traits>

namespace {

QByteArray jsonString(const std::string& text) {
    QByteArray out = "\"";
    for (const char c : text) {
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

// A single as its number text: the digits the parameter list shows.
QByteArray jsonNumber(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    return QByteArray::fromStdString(numberText(value));
}

QByteArray jsonNumber(std::int16_t value) {
    return QByteArray::number(value);
}

} // namespace

QByteArray DesignOutput::text(const DesignResult& result) {
    return QByteArray::fromStdString(result.list).replace("\r\n", "\n");
}

QByteArray DesignOutput::gbk(const DesignResult& result) {
    return parameterListBytes(QString::fromStdString(result.list));
}

QByteArray DesignOutput::json(const DesignResult& result) {
    QByteArray out = "{\n";
    const auto member = [&out](std::string_view name, const QByteArray& value) {
        out += "  " + jsonString(std::string(name)) + ": " + value + ",\n";
    };
    for (const RecordField& field : recordFields()) {
        std::visit(
            [&](auto pointer) {
                const auto& value = result.record.*pointer;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    member(field.name, jsonString(value));
                } else {
                    member(field.name, jsonNumber(value));
                }
            },
            field.member);
    }
    member("workingCondition", jsonString(result.choices.workingCondition));
    member("loadCharacter", jsonString(result.choices.loadCharacter));
    member("wheelMaterial", jsonString(result.choices.wheelMaterial));
    member("wormMaterial", jsonString(result.choices.wormMaterial));
    out += "  \"list\": " + jsonString(result.list) + "\n}\n";
    return out;
}

QByteArray DesignOutput::format(const DesignResult& result, OutputFormat format) {
    switch (format) {
    case OutputFormat::Text:
        return text(result);
    case OutputFormat::Gbk:
        return gbk(result);
    case OutputFormat::Json:
        return json(result);
    }
    return {};
}
