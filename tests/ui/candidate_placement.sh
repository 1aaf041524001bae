#!/bin/sh
# The candidate table of step 3 on a real X server, bare or under a window
# manager: it opens beside step 3 or over its picture, never over the entries
# it fills in, wholly on the screen; it can be moved.
#   candidate_placement.sh WORMDRIVE TEST_DATA [WINDOW_MANAGER]
# Run by ctest; skipped (77) where xvfb-run, xdotool or the window manager is missing.
set -eu
app=$1 data=$2 wm=${3:-}
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77
[ -z "$wm" ] || command -v "$wm" >/dev/null || exit 77

if [ "${WORMDRIVE_IN_XVFB:-}" != 1 ]; then
    first=141
    [ -z "$wm" ] || first=151
    WORMDRIVE_IN_XVFB=1 exec xvfb-run -a -n "$first" -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$@"
fi

work=$(mktemp -d)
pid= wmpid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; [ -z "$wmpid" ] || kill "$wmpid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
unset LC_ALL

fail() {
    echo "FAIL${wm:+ ($wm)}: $*" >&2
    exit 1
}
windows() { xdotool search --onlyvisible --class wormdrive 2>/dev/null || true; }
# Waits until the application shows exactly `count` windows, for at most
# `tenths` of a second (5 s unless given).
waitFor() { # count, what[, tenths]
    for _ in $(seq "${3:-50}"); do
        [ "$(windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || fail "$2: the application has ended"
    fail "$2: $(windows | wc -l) windows shown, expected $1"
}
# The client area of a window on the screen, inside any frame a window
# manager put round it: X Y WIDTH HEIGHT.
clientArea() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}'
}

if [ -n "$wm" ]; then
    "$wm" >/dev/null 2>&1 &
    wmpid=$!
    sleep 1
fi

# The design stops in step 3 after ZE: [σH] 140, ZE 160, the minimum shown.
sed '/^m3q/,$d' "$data/batch/closed_drive.design" >"$work/step3.design"
"$app" "$work/step3.design" &
pid=$!
# A start on a loaded machine (the sanitizers' build beside other tests) may
# take a while.
waitFor 1 "step 3 at start" 300
sleep 0.5
window=$(windows | head -1)
set -- $(clientArea "$window")
left=$1 top=$2
xdotool mousemove $((left + 728)) $((top + 477)) click 1
waitFor 2 "\"候选方案\""
sleep 0.5
dialog=$(windows | grep -v "^$window\$" | head -1)
set -- $(clientArea "$dialog")
dx=$1 dy=$2 dw=$3 dh=$4
# With its title bar (the frame a window manager put round it), the table
# leaves the entries of step 3 in sight: 40,36 to 485,157 of its client area.
extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
titleBar=0
[ -z "$extents" ] || titleBar=$(echo "$extents" | awk '{print $3}')
if [ "$dx" -lt $((left + 485)) ] && [ $((dy - titleBar)) -lt $((top + 157)) ] &&
    [ $((dx + dw)) -gt $((left + 40)) ] && [ $((dy + dh)) -gt $((top + 36)) ]; then
    fail "the table at $dx,$dy ${dw}x$dh (title bar $titleBar) covers the entries of step 3 at $left,$top"
fi
[ "$dx" -ge 0 ] && [ "$dy" -ge 0 ] && [ $((dx + dw)) -le 1280 ] && [ $((dy + dh)) -le 1024 ] ||
    fail "the table at $dx,$dy ${dw}x$dh leaves the screen"

# Moved, it stays where it was put.
xdotool windowmove "$dialog" 40 30
sleep 0.5
set -- $(clientArea "$dialog")
[ "$1" -ne "$dx" ] || [ "$2" -ne "$dy" ] || fail "the table did not move"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo PASS
