#include "DesignOutput.h"

#include "JsonText.h"
#include "record/NumberText.h"
#include "record/RecordFields.h"
#include "report/ParameterListFile.h"

#include <QString>

#include <cmath>
#include <string>
#include <type_traits>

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
    QByteArray lookedUp = "{";
    for (const LookedUp& value : result.lookedUp) {
        lookedUp += (lookedUp.size() > 1 ? ", " : "") + jsonString(value.key) + ": " +
                    jsonString(value.text);
    }
    member("lookedUp", lookedUp + "}");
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
