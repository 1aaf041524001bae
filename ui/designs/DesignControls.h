#pragma once

#include <span>
#include <string_view>

// Where each key of a design file is typed or chosen: the step window and the
// entry or list of that name. An answer to a question has no control (name null).
struct DesignControl {
    std::string_view key;
    int step = 0;
    const char* name = nullptr;
};

std::span<const DesignControl> designControls();
// The control of a key; nullptr for a key no window has.
const DesignControl* designControl(std::string_view key);
