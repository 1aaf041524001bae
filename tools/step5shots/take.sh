#!/bin/sh
# Screenshots of the step 5 window under a virtual display:
# tools/step5shots/take.sh [build dir] [display]
set -e
build=${1:-build/dev}
display=${2:-:13}
out=docs/screenshots
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
shoot() { # state file
    DISPLAY=$display "$build/tools/step5shots/step5shots" $1 >/dev/null &
    pid=$!
    sleep 2
    DISPLAY=$display import -window root -crop 794x548+20+20 +repage "$out/$2"
    kill $pid
}
mkdir -p "$out"
shoot "" step5.png
shoot thermal step5-thermal.png
