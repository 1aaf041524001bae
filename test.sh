#!/usr/bin/env bash
# Set up, build with warnings as errors, and run the whole test suite:
# first the debug build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# The sheet tests open the HTML in a real browser and read the ODT archive.
ensure_packages chromium unzip libreoffice-writer-nogui
# The candidate table is placed under a window manager too, read with xwininfo and xprop.
ensure_packages openbox x11-utils

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

build_preset dev
ctest --preset dev -j "$jobs"

build_preset asan
# The sanitizers' options are the asan test preset's (CMakePresets.json):
# - leaks are checked, with the suppressions of tests/lsan.supp; the ones used
#   are not listed, since tests compare what a tool writes on standard error;
# - intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes the bounds of a
#   thread's dynamic TLS block from a header glibc stopped writing in 2.25,
#   whenever the block starts 16 bytes into a page. The bounds are then
#   garbage, and the leak checker's tracer crashes at the end of the run
#   ("Tracer caught signal 11"), a run in some hundreds. Without the
#   interception the leak checker does not scan dynamic TLS for pointers.
ctest --preset asan -j "$jobs"
