/*
 * Turns core values into text so that a failed QtTest check names what differed. Singles print
 * with nine significant digits, and messages print as their style and text. Records are compared
 * field by field through the table that recordFields gives, and each field's member pointer is
 * visited. The macros wrap QVERIFY2, so they only work inside a test function.
 */
#pragma once

// Checks shared by the tests of the calculation core: exact comparison of
// singles, readable messages and design records.

#include "record/DesignRecord.h"
#include "record/Message.h"
#include "record/RecordFields.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <variant>

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A text of the core as the Chinese interface shows it.
inline QString qs(const TranslatableText& text) {
    return QString::fromStdString(text.text);
}

// Nine significant digits print every float so that reading the text back gives the same single,
// so two singles that differ never print alike.
inline QString singleText(float value) {
    return QString::number(double(value), 'g', 9);
}

// Singles are compared bit for bit, never fuzzily: the rounding rules of the
// method decide the last digit.
#define COMPARE_SINGLE(actual, expected)                                                           \
    do {                                                                                           \
        const float actualValue_ = (actual);                                                       \
        const float expectedValue_ = (expected);                                                   \
        QVERIFY2(std::memcmp(&actualValue_, &expectedValue_, sizeof(float)) == 0,                  \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")                                \
                                .arg(QStringLiteral(#actual), singleText(actualValue_),            \
                                     singleText(expectedValue_))));                                \
    } while (false)

// The final "?" covers a value cast into the enumeration that matches none of the cases.
inline QString styleName(MessageStyle style) {
    switch (style) {
    case MessageStyle::Critical:
        return QStringLiteral("Critical");
    case MessageStyle::Exclamation:
        return QStringLiteral("Exclamation");
    case MessageStyle::Information:
        return QStringLiteral("Information");
    case MessageStyle::Question:
        return QStringLiteral("Question");
    case MessageStyle::SaveFirst:
        return QStringLiteral("SaveFirst");
    }
    return QStringLiteral("?");
}

// QCOMPARE on two Messages finds this overload and prints its result on failure; QTest frees the
// array that QTest::toString allocates.
inline char* toString(const Message& message) {
    return QTest::toString(styleName(message.style) + QStringLiteral(": ") + qs(message.text));
}

inline char* toString(MessageStyle style) {
    return QTest::toString(styleName(style));
}

// A std::string member goes through qs and a float through singleText; any other type goes through
// QString::number.
inline QString fieldText(const DesignRecord& record, const RecordField& field) {
    return std::visit(
        [&](auto member) -> QString {
            const auto& value = record.*member;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return qs(value);
            } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
                return singleText(value);
            } else {
                return QString::number(value);
            }
        },
        field.member);
}

// The fields in which two records differ, "name: before → after", for failure reports.
inline QString recordDifference(const DesignRecord& before, const DesignRecord& after) {
    QStringList lines;
    for (const RecordField& field : recordFields()) {
        const QString was = fieldText(before, field);
        const QString is = fieldText(after, field);
        if (was != is) {
            // Only fields whose printed texts differ are listed; a NaN prints alike on both sides,
            // so it never shows here.
            lines << QStringLiteral("%1: %2 -> %3").arg(qs(std::string(field.name)), was, is);
        }
    }
    return lines.join(QStringLiteral("; "));
}

// The difference is taken from expected to actual, so each line reads the expected value, then the
// actual one.
#define COMPARE_RECORD(actual, expected)                                                           \
    QVERIFY2((actual) == (expected), qPrintable(recordDifference((expected), (actual))))

// The names of the single fields that hold an infinity or a NaN.
inline QString nonFiniteFields(const DesignRecord& record) {
    QStringList names;
    for (const RecordField& field : recordFields()) {
        // Only float members are checked; get_if skips every other type the variant holds.
        if (const auto* member = std::get_if<float DesignRecord::*>(&field.member)) {
            if (!std::isfinite(record.**member)) {
                names << qs(std::string(field.name));
            }
        }
    }
    return names.join(QStringLiteral(", "));
}
