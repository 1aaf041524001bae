#pragma once

#include "Translatable.h"

#include <string>
#include <utility>
#include <vector>

// A message for the engineer, shown in a modal box with the application title.
enum class MessageStyle {
    Critical,    // critical icon, OK
    Exclamation, // exclamation icon, OK
    Information, // information icon, OK
    Question,    // question icon, Yes and No
    SaveFirst,   // question icon, Yes, No and Cancel: save before going on?
};

struct Message {
    MessageStyle style = MessageStyle::Exclamation;
    std::string text; // UTF-8; line breaks are CR LF
    // The marked template the text was filled from and its arguments (numbers,
    // names); no source when the text is itself a marked text.
    const char* source = nullptr;
    std::vector<std::string> args{};
    // What the text begins with that is already in the interface's language
    // (where in a design file the message arose).
    std::string prefix{};

    // Two messages are the same when they say the same.
    bool operator==(const Message& other) const {
        return style == other.style && text == other.text;
    }
};

// A message filled from a marked template.
inline Message filledMessage(MessageStyle style, const char* source,
                             std::vector<std::string> args) {
    std::string text = fillTemplate(source, args);
    return {style, std::move(text), source, std::move(args)};
}

// A message's text with its template, for a sentence kept beyond the box
// (a check's verdict on the calculation sheet).
inline TranslatableText translatableText(const Message& message) {
    return {message.text, message.source, message.args};
}

// Line break inside a message or a list.
inline constexpr const char* kCrLf = "\r\n";

// The refusal of an entry value.
inline Message invalidParameter() {
    return {MessageStyle::Exclamation, WD_TR("core", "无效的参数！")};
}
