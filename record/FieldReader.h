#pragma once

#include "Message.h"

#include <optional>
#include <string_view>

// The reader of the four operating-data entries: the text "0" is refused with
// "无效的参数！" and leaves the field as it was; any other text stores its
// entry value. Returns the message to show, if any.
std::optional<Message> ReadFieldValue(std::string_view text, float& field);
