/*
 * FcInit starts on its own thread at construction; wait and the destructor join it at most once.
 */
#include "FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

FontConfigAhead::FontConfigAhead() : thread_([] { FcInit(); }) {}

FontConfigAhead::~FontConfigAhead() {
    wait();
}

void FontConfigAhead::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
