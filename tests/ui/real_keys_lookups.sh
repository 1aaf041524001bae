#!/bin/sh
# Step 3 under a bare X server with real mouse clicks and keys: a "查表"
# button acts only once the entry it enters has passed its checks, and the
# candidate table closes when [σH], which it was computed with, changes.
#   real_keys_lookups.sh WORMDRIVE TEST_DATA
# Run by ctest; skipped (77) where xvfb-run or xdotool is missing.
set -eu
app=$1 data=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77

if [ "${WORMDRIVE_IN_XVFB:-}" != 1 ]; then
    WORMDRIVE_IN_XVFB=1 exec xvfb-run -a -n 131 -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
unset LC_ALL

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
count() { xdotool search --onlyvisible --class wormdrive 2>/dev/null | wc -l; }
# Waits until the application shows exactly `count` windows, for at most
# `tenths` of a second (5 s unless given).
waitFor() { # count, what[, tenths]
    for _ in $(seq "${3:-50}"); do
        [ "$(count)" -eq "$1" ] && return 0
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || fail "$2: the application has ended"
    fail "$2: $(count) windows shown, expected $1"
}
# Stays at `count` windows for a second: nothing more comes up.
staysAt() { # count, what
    for _ in $(seq 10); do
        [ "$(count)" -eq "$1" ] || fail "$2: $(count) windows shown, expected $1"
        sleep 0.1
    done
}
keys() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
}
# A click at x, y of the step 3 window's client area.
clickAt() {
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.4
}

# The design stops in step 3 after ZE: [σH] 140, ZE 160, the minimum shown.
sed '/^m3q/,$d' "$data/batch/closed_drive.design" >"$work/step3.design"
"$app" "$work/step3.design" &
pid=$!
# A start on a loaded machine (the sanitizers' build beside other tests) may
# take a while.
waitFor 1 "step 3 at start" 300
sleep 0.5
window=$(xdotool search --onlyvisible --class wormdrive | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y

# ZE emptied (entering it passes [σH] 140), then [σH] emptied, then "查表"
# beside ZE: one box (the range), nothing typed behind it, no second box for
# a minimum computed with [σH] 0.
clickAt 236 79
keys ctrl+a BackSpace
clickAt 440 46
keys ctrl+a BackSpace
clickAt 298 79
waitFor 2 "\"查表\" beside ZE with [σH] empty"
keys Return
waitFor 1 "closing the range box"
staysAt 1 "after the range box"

# [σH] 200 (the focus is back in it, its text selected): the same.
xdotool type --delay 60 200
clickAt 298 79
waitFor 2 "\"查表\" beside ZE with [σH] 200"
keys Return
waitFor 1 "closing the range box"
staysAt 1 "after the range box"

# 126 is in the range: Tab over [σH]'s "查表" into ZE, 160 there gives the
# minimum again; the candidate table opens beside step 3.
keys ctrl+a
xdotool type --delay 60 126
keys Tab Tab
xdotool type --delay 60 160
sleep 0.3
clickAt 728 477
waitFor 2 "\"候选方案\""
# The table moved off step 3 (no window manager places it), then another
# [σH] typed in step 3 closes the table computed with 126.
for each in $(xdotool search --onlyvisible --class wormdrive); do
    [ "$each" = "$window" ] || xdotool windowmove "$each" $((left + 800)) 0
done
sleep 0.3
clickAt 440 46
keys End BackSpace 7
waitFor 1 "[σH] changed under the candidate table"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo PASS
