#pragma once

// glibc's allocator set up for the way the application starts, before anything
// else allocates or starts a thread. On a virtual machine a page touched for
// the first time costs a fault of about 10 µs, so every page start-up need not
// take is time as well as memory.
//
// One arena (mallopt(3), M_ARENA_MAX). glibc gives each new thread that
// allocates an arena of its own, and a thread's arena keeps the top of its
// heap when the thread ends. Start-up runs two short threads beside the
// interface's (fontconfig's set-up and the step 1 picture), and what they gave
// back stayed with their arenas: 220–430 KB more resident at step 1's first
// paint than with one arena, where the interface's thread reuses it. The
// threads seldom allocate at the same moment, so sharing one lock costs
// nothing measurable.
//
// The mmap threshold raised (M_MMAP_THRESHOLD). glibc serves a block over its
// threshold (128 KiB at start) from fresh pages of its own, and raises the
// threshold to the size of the first such block given back. Qt copies a
// face's whole embedded-bitmap location table each time it makes a font
// engine, only to see whether it is there: 405 KB for AR PL UMing, once for
// every size and weight step 1 and its picture show. The first copies each
// took fresh pages: about 9 ms of processor time per start. A block of this
// size, taken and given back first, raises the threshold at once, so that
// each copy reuses the heap block the one before it gave back; that halves
// the time. The rule stays glibc's own: the threshold still rises with larger
// blocks given back later.
void tuneAllocator();
