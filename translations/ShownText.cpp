#include "ShownText.h"

#include "InterfaceLanguage.h"
#include "record/Translatable.h"

#include <QCoreApplication>

QString shownText(const std::string& text) {
    if (!englishInterface() || text.empty()) {
        return QString::fromStdString(text);
    }
    return QCoreApplication::translate(kCoreTexts, text.c_str());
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
