#pragma once

#include <thread>

// Fontconfig reads its configuration and its font caches the first time
// anyone asks it for a face, which is step 1's first text: about 7 ms on the
// way to the first window. Asked on a thread of its own while Qt connects to
// the display, that time is spent beside the connection instead.
class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    // Returns once fontconfig is ready; before the first face is asked for.
    void wait();

private:
    std::thread thread_;
};
