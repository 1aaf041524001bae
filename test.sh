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
# The suppressions used are not listed: tests compare what a tool writes on
# standard error.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
    ctest --preset asan -j "$jobs"
