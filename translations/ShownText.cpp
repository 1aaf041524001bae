#include "ShownText.h"

#include "InterfaceLanguage.h"
#include "record/Translatable.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A text the core filled from a template whose arguments are numbers: the
// numbers in it that are not part of a symbol such as d1, each as it stands.
struct Number {
    std::size_t at;
    std::size_t length;
};
std::vector<Number> numbersIn(const std::string& text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    std::vector<Number> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]) || (i > 0 && (isLetter(text[i - 1]) || text[i - 1] == '.'))) {
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) {
            ++end;
        }
        numbers.push_back({i, end - i});
        i = end - 1;
    }
    return numbers;
}

// The translation of the template that gives `text` when the numbers chosen
// by `chosen` (one bit each) fill its %1, %2 ...; empty when there is none.
QString translatedTemplate(const std::string& text, const std::vector<Number>& numbers,
                           unsigned chosen);

// The translation of a marked text; empty when it has none.
QString translation(const std::string& text) {
    const QString shown = QCoreApplication::translate(kCoreTexts, text.c_str());
    return shown.toStdString() != text ? shown : QString();
}

QString translatedTemplate(const std::string& text, const std::vector<Number>& numbers,
                           unsigned chosen) {
    std::string source;
    std::vector<std::string> args;
    std::size_t from = 0;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        if ((chosen & (1u << n)) == 0) {
            continue;
        }
        source += text.substr(from, numbers[n].at - from);
        args.push_back(text.substr(numbers[n].at, numbers[n].length));
        source += '%' + std::to_string(args.size());
        from = numbers[n].at + numbers[n].length;
    }
    source += text.substr(from);
    const QString found = translation(source);
    return found.isEmpty() ? QString()
                           : QString::fromStdString(fillTemplate(found.toStdString(), args));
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
    // A template filled with numbers: found by the numbers taken out, all of
    // them first, then fewer (a template may have numbers of its own).
    const std::vector<Number> numbers = numbersIn(text);
    if (numbers.empty() || numbers.size() > 8) {
        return shown;
    }
    const unsigned all = (1u << numbers.size()) - 1;
    for (unsigned chosen = all; chosen > 0; --chosen) {
        if (QString found = translatedTemplate(text, numbers, chosen); !found.isEmpty()) {
            return found;
        }
    }
    return shown;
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
    if (!englishInterface()) {
        return QString::fromStdString(message.text);
    }
    return QString::fromStdString(message.prefix) +
           (message.source != nullptr ? shownText(message.source, message.args)
                                      : shownText(message.text.substr(
                                            std::min(message.prefix.size(), message.text.size()))));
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
