/*
 * A finished design goes out in three forms, chosen by format. text turns the stored CR LF
 * parameter list into the interface's language with LF ends; gbk encodes the Chinese list. json
 * writes every record field, the step 1 choices and the looked-up values, then computes forces,
 * self-locking, worm deflection and geometry afresh from the record, and ends with the list
 * itself. The helpers build one-line nested objects and give null where a computation refuses.
 */
#include "DesignOutput.h"

#include "JsonText.h"
#include "ShownText.h"
#include "design/DriveForces.h"
#include "design/DriveGeometry.h"
#include "design/SelfLocking.h"
#include "design/WormDeflection.h"
#include "record/NumberText.h"
#include "record/RecordFields.h"
#include "report/ParameterListFile.h"

#include <QString>

#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// A result computed in double, as the number text of its single.
QByteArray jsonDouble(double value) {
    // Narrowing to float first means the text is that of the single nearest the double, not of the
    // double itself.
    return jsonNumber(static_cast<float>(value));
}

// {"name": number, ...} on one line, numbers as their number texts.
QByteArray jsonObject(std::initializer_list<std::pair<const char*, QByteArray>> members) {
    // A comma goes before every member once out holds more than the opening brace; no members give
    // "{}".
    QByteArray out = "{";
    for (const auto& [name, value] : members) {
        out += (out.size() > 1 ? ", " : "") + jsonString(name) + ": " + value;
    }
    return out + "}";
}

// The forces, the self-locking and the worm stiffness of the finished design;
// null where a value cannot be computed.
QByteArray jsonForces(const DriveForcesResult& result) {
    // A refused computation gives null rather than a partial object.
    if (result.refusal) {
        return "null";
    }
    const DriveForces& f = result.forces;
    return jsonObject({{"T1", jsonDouble(f.T1)},
                       {"T2", jsonDouble(f.T2)},
                       {"Ft1", jsonDouble(f.Ft1)},
                       {"Fa1", jsonDouble(f.Fa1)},
                       {"Fr1", jsonDouble(f.Fr1)},
                       {"Ft2", jsonDouble(f.Ft2)},
                       {"Fa2", jsonDouble(f.Fa2)},
                       {"Fr2", jsonDouble(f.Fr2)}});
}

QByteArray jsonDeflection(const DesignRecord& record, const DriveForcesResult& forces) {
    // The deflection needs the forces, so either refusal gives null.
    if (forces.refusal) {
        return "null";
    }
    const WormDeflectionResult result = CheckWormDeflection(record, forces.forces);
    if (result.refusal) {
        return "null";
    }
    const WormDeflection& w = result.deflection;
    return jsonObject({{"df1", jsonDouble(w.df1)},
                       {"L", jsonDouble(w.L)},
                       {"I", jsonDouble(w.I)},
                       {"y", jsonDouble(w.y)},
                       {"yAllow", jsonDouble(w.yAllow)},
                       {"passed", w.passed ? "true" : "false"}});
}

// The whole geometry of the drive, sizes rounded to four decimals.
QByteArray jsonGeometry(const DriveGeometry& g) {
    // The wheel key may be absent, which is written as null.
    const QByteArray key = g.wheelKey ? jsonObject({{"b", jsonRounded(g.wheelKey->b)},
                                                    {"h", jsonRounded(g.wheelKey->h)},
                                                    {"t2", jsonRounded(g.wheelKey->t2)}})
                                      : QByteArray("null");
    // Sizes go through jsonRounded; grade is a plain integer and gammaText a string.
    return jsonObject({{"px", jsonRounded(g.px)},
                       {"pz", jsonRounded(g.pz)},
                       {"gammaExact", jsonRounded(g.gammaExact)},
                       {"gammaText", jsonString(g.gammaText)},
                       {"ha1", jsonRounded(g.ha1)},
                       {"hf1", jsonRounded(g.hf1)},
                       {"h1", jsonRounded(g.h1)},
                       {"c", jsonRounded(g.c)},
                       {"da1", jsonRounded(g.da1)},
                       {"df1", jsonRounded(g.df1)},
                       {"sx1", jsonRounded(g.sx1)},
                       {"sn1", jsonRounded(g.sn1)},
                       {"mn", jsonRounded(g.mn)},
                       {"alphaN", jsonRounded(g.alphaN)},
                       {"d2", jsonRounded(g.d2)},
                       {"da2", jsonRounded(g.da2)},
                       {"df2", jsonRounded(g.df2)},
                       {"ha2", jsonRounded(g.ha2)},
                       {"hf2", jsonRounded(g.hf2)},
                       {"h2", jsonRounded(g.h2)},
                       {"a", jsonRounded(g.a)},
                       {"rg2", jsonRounded(g.rg2)},
                       {"de2", jsonRounded(g.de2)},
                       {"b2", jsonRounded(g.b2)},
                       {"theta", jsonRounded(g.theta)},
                       {"b1", jsonRounded(g.b1)},
                       {"grade", QByteArray::number(g.grade)},
                       {"wheelBore", jsonRounded(g.wheelBore)},
                       {"wheelKey", key},
                       {"wormShaft", jsonRounded(g.wormShaft)}});
}

} // namespace

// shownList renders the list in the interface's language, and CR LF become LF for standard output.
QByteArray DesignOutput::text(const DesignResult& result) {
    // In the interface's language; the gbk form stays the Chinese list.
    return shownList(QString::fromStdString(result.list)).toUtf8().replace("\r\n", "\n");
}

QByteArray DesignOutput::gbk(const DesignResult& result) {
    // No translation here: the list is passed as stored to parameterListBytes.
    return parameterListBytes(QString::fromStdString(result.list));
}

QByteArray DesignOutput::json(const DesignResult& result) {
    QByteArray out = "{\n";
    // Every member ends with ",\n", so the closing list member is written by hand without a comma.
    const auto member = [&out](std::string_view name, const QByteArray& value) {
        out += "  " + jsonString(std::string(name)) + ": " + value + ",\n";
    };
    // Each field holds a pointer to a record member; string members are quoted and the rest
    // written as number texts.
    for (const RecordField& field : recordFields()) {
        std::visit(
            [&](auto pointer) {
                const auto& value = result.record.*pointer;
                // std::decay_t strips the reference and const, so the comparison sees the member's
                // own type.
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
    // Looked-up values become one object of texts, in the order the result holds them.
    QByteArray lookedUp = "{";
    for (const LookedUp& value : result.lookedUp) {
        lookedUp += (lookedUp.size() > 1 ? ", " : "") + jsonString(value.key) + ": " +
                    jsonString(value.text);
    }
    member("lookedUp", lookedUp + "}");
    // Computed once and shared by the forces and the deflection members.
    const DriveForcesResult forces = ComputeDriveForces(result.record);
    member("forces", jsonForces(forces));
    // Self-locking is written as a bare boolean.
    member("selfLocking", JudgeSelfLocking(result.record).locking ? "true" : "false");
    member("wormDeflection", jsonDeflection(result.record, forces));
    member("geometry", jsonGeometry(ComputeDriveGeometry(result.record)));
    out += "  \"list\": " + jsonString(result.list) + "\n}\n";
    return out;
}

QByteArray DesignOutput::format(const DesignResult& result, OutputFormat format) {
    // Every format is handled in the switch; the empty return after it is reached only by a value
    // outside the enumeration.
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
