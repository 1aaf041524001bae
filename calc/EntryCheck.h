#pragma once

#include "record/Message.h"

#include <optional>

// The verdict on an entry: accepted, or rejected with the message to show.
struct EntryCheck {
    std::optional<Message> rejection;

    bool accepted() const { return !rejection; }
    static EntryCheck accept() { return {}; }
    static EntryCheck reject(Message message) { return {std::move(message)}; }
};
