#include "ShownText.h"

#include "InterfaceLanguage.h"
#include "record/Translatable.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A text the core filled from a template whose arguments are numbers: its
// numbers (those not part of a symbol such as d1) as %1, %2 ..., and the
// numbers taken out.
struct Masked {
    std::string source;
    std::vector<std::string> numbers;
};
Masked masked(const std::string& text) {
    Masked result;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    for (std::size_t i = 0; i < text.size();) {
        const bool starts =
            isDigit(text[i]) && (i == 0 || (!isLetter(text[i - 1]) && !isDigit(text[i - 1])));
        if (!starts || result.numbers.size() == 9) {
            result.source += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) {
            ++end;
        }
        result.numbers.push_back(text.substr(i, end - i));
        result.source += '%' + std::to_string(result.numbers.size());
        i = end;
    }
    return result;
}

// The translation of a marked text; empty when it has none.
QString translation(const std::string& text) {
    const QString shown = QCoreApplication::translate(kCoreTexts, text.c_str());
    return shown.toStdString() != text ? shown : QString();
}

// The length of the number a value starts with: digits, point, exponent.
qsizetype numberLength(QStringView value) {
    qsizetype length = 0;
    while (length < value.size() &&
           (value[length].isDigit() || value[length] == u'.' || value[length] == u'-' ||
            ((value[length] == u'E' || value[length] == u'+') && length > 0))) {
        ++length;
    }
    return length;
}

// "蜗杆分度圆直径d1=80mm", "预计使用寿命：10年": a marked label up to its
// first "=" or "：", then a number and a unit, or a choice's text.
QString labelled(const QString& text) {
    qsizetype end = text.indexOf(u'=');
    if (const qsizetype colon = text.indexOf(u'：'); colon >= 0 && (end < 0 || colon < end)) {
        end = colon;
    }
    if (end < 0) {
        return {};
    }
    const QString label = translation(text.first(end + 1).toStdString());
    if (label.isEmpty()) {
        return {};
    }
    const QStringView value = QStringView(text).mid(end + 1);
    if (const QString choice = translation(value.toString().toStdString()); !choice.isEmpty()) {
        return label + choice;
    }
    const qsizetype number = numberLength(value);
    return label + value.first(number).toString() +
           shownText(value.mid(number).toString().toStdString());
}

} // namespace

QString shownText(const std::string& text) {
    if (!englishInterface() || text.empty()) {
        return QString::fromStdString(text);
    }
    const QString shown = QString::fromStdString(text);
    if (QString found = translation(text); !found.isEmpty()) {
        return found;
    }
    if (QString found = labelled(shown); !found.isEmpty()) {
        return found;
    }
    // A template filled with numbers: found by its numbers taken out.
    const Masked numbersOut = masked(text);
    if (numbersOut.numbers.empty()) {
        return shown;
    }
    const QString translated = QCoreApplication::translate(kCoreTexts, numbersOut.source.c_str());
    if (translated.toStdString() == numbersOut.source) {
        return shown;
    }
    return QString::fromStdString(fillTemplate(translated.toStdString(), numbersOut.numbers));
}

QString shownText(const char* text) {
    return englishInterface() ? QCoreApplication::translate(kCoreTexts, text)
                              : QString::fromUtf8(text);
}

QString shownText(const char* source, const std::vector<std::string>& args) {
    if (!englishInterface()) {
        return QString::fromStdString(fillTemplate(source, args));
    }
    std::vector<std::string> shownArgs;
    shownArgs.reserve(args.size());
    for (const std::string& arg : args) {
        shownArgs.push_back(shownText(arg).toStdString());
    }
    return QString::fromStdString(
        fillTemplate(QCoreApplication::translate(kCoreTexts, source).toStdString(), shownArgs));
}

QString shownText(const Message& message) {
    return message.source != nullptr ? shownText(message.source, message.args)
                                     : shownText(message.text);
}

QString shownList(const QString& list) {
    if (!englishInterface()) {
        return list;
    }
    QStringList lines = list.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (line.startsWith(u'·')) {
            line = u'·' + shownText(line.mid(1).toStdString());
        } else if (!line.isEmpty()) {
            line = shownText(line.toStdString());
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}
