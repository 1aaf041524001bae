#include "AllocatorTuning.h"

#include <cstddef>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Above the largest passing block start-up makes (the 405 KB table).
constexpr std::size_t kAheadBytes = 512 * 1024;
} // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    // Written to, so that the pair is not optimised away; only the first
    // page is touched.
    if (auto* block = static_cast<volatile char*>(std::malloc(kAheadBytes))) {
        block[0] = 0;
        std::free(const_cast<char*>(block));
    }
#endif
}
