#include "MmapThreshold.h"

#include <cstddef>
#include <cstdlib>

namespace {
// Above the largest passing block start-up makes (the 405 KB table).
constexpr std::size_t kAheadBytes = 512 * 1024;
} // namespace

void raiseMmapThresholdAhead() {
#ifdef __GLIBC__
    // Written to, so that the pair is not optimised away; only the first
    // page is touched.
    if (auto* block = static_cast<volatile char*>(std::malloc(kAheadBytes))) {
        block[0] = 0;
        std::free(const_cast<char*>(block));
    }
#endif
}
