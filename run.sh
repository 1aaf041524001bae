#!/usr/bin/env bash
# Set up, build and start the application.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages
# Only the application and what it loads: the tests are test.sh's to build.
build_preset release wormdrive

app=build/release/app/wormdrive
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available. Start the application under a virtual display with:" >&2
    echo "  xvfb-run ./run.sh" >&2
    exit 1
fi
exec "$app" "$@"
