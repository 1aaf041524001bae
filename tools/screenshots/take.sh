#!/bin/sh
# Pictures of every window for docs/screenshots, drawn offscreen from a walk
# through a sample design (build first: cmake --build --preset dev --target screenshots):
# tools/screenshots/take.sh [build dir]
# The English windows go to docs/screenshots/en.
set -e
build=${1:-build/dev}
mkdir -p docs/screenshots docs/screenshots/en
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots/screenshots" docs/screenshots
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots/screenshots" --lang en docs/screenshots/en
