#!/bin/sh
# Screenshots of the step 3 and step 4 windows and the interpolation dialogs
# under a virtual display: tools/windowshots/take.sh [build dir] [display]
set -e
build=${1:-build/dev}
display=${2:-:12}
out=docs/screenshots
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
shoot() { # state crop
    DISPLAY=$display "$build/tools/windowshots/windowshots" "$1" >/dev/null &
    pid=$!
    sleep 1.5
    DISPLAY=$display import -window root "$out/$1.png.full"
    kill $pid
    convert "$out/$1.png.full" -crop "$2" +repage "$out/$1.png"
    rm "$out/$1.png.full"
}
mkdir -p "$out"
for state in step3-top step3-bottom step4; do shoot $state 800x560+15+15; done
for state in dialog-rho dialog-yf; do shoot $state 250x290+15+15; done
