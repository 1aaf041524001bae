#pragma once

#include <string>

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

    bool operator==(const Message&) const = default;
};

// Line break inside a message or a list.
inline constexpr const char* kCrLf = "\r\n";

// The refusal of an entry value.
inline Message invalidParameter() {
    return {MessageStyle::Exclamation, "无效的参数！"};
}
