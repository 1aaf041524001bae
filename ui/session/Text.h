#pragma once

#include <QString>
#include <string>

// The core speaks UTF-8 std::string; the windows speak QString.
inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}
