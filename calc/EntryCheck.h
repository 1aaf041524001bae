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

// The refusal of a step's conclusion because one of its entries is missing:
// the entry to put the focus into and the message naming it.
template <class Entry> struct MissingEntry {
    Entry entry;
    Message message;

    bool operator==(const MissingEntry&) const = default;
};
