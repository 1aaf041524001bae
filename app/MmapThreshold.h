#pragma once

// glibc serves a block over its mmap threshold (128 KiB at start) from fresh
// pages of its own, and raises the threshold to the size of the first such
// block given back (mallopt(3), M_MMAP_THRESHOLD). Qt copies a face's whole
// embedded-bitmap location table each time it makes a font engine, only to
// see whether it is there: 405 KB for AR PL UMing, once for every size and
// weight step 1 and its picture show. The first copies each took fresh pages,
// and on a virtual machine a fresh page costs a fault of about 10 µs: the
// copies of that one table took about 9 ms of processor time per start. A
// block of this size, taken and given back before anything else, raises the
// threshold first, so that each copy reuses the heap block the one before it
// gave back; that halves the time. The rule stays glibc's own: the threshold
// still rises with larger blocks given back later.
void raiseMmapThresholdAhead();
