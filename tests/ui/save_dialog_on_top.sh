#!/usr/bin/env bash
# The save dialog made ahead, asked for after a hand-over, shows above the
# step window under a bare X server (no window manager): step 1 is typed
# with real keys, "下一步" shows step 2 (raised), and "保存设计" there opens
# the dialog, which must lie on top. Run under xvfb-run with the
# application as the argument.
set -uo pipefail
app=$1

XDG_RUNTIME_DIR=$(mktemp -d)
HOME=$(mktemp -d)
export XDG_RUNTIME_DIR HOME QT_QPA_PLATFORM=xcb
unset LC_ALL

pid=
fail() {
    echo "FAIL: $*" >&2
    [ -z "$pid" ] || kill "$pid" 2>/dev/null
    exit 1
}
command -v xwininfo >/dev/null || { echo "xwininfo is missing" >&2; exit 77; }
shown() { xdotool search --onlyvisible --class wormdrive 2>/dev/null | wc -l; }
waitFor() { # count, what[, tenths]
    for _ in $(seq "${3:-100}"); do
        [ "$(shown)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: $(shown) windows shown, expected $1"
}
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
type() { xdotool type --delay 80 "$1"; sleep 0.3; }
# The name of the top-most shown window of the application (xwininfo lists
# the root's children top first).
topName() {
    local visible top= id each
    visible=$(xdotool search --onlyvisible --class wormdrive)
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
        for each in $visible; do
            [ -z "$top" ] && [ "$((id))" -eq "$each" ] && top=$each
        done
    done
    xdotool getwindowname "$top"
}

"$app" &
pid=$!
waitFor 1 "step 1 at start" 300
# The engineer reads a while: the windows and the save dialog are made ahead.
sleep 2
window=$(xdotool search --onlyvisible --class wormdrive | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y

# The operating data, the four lists' first entries, "显示参数", "下一步".
type 5.5; keys Tab; type 20; keys Tab; type 1440; keys Tab; type 10; keys Tab; type 8
keys Tab Down Tab Down Tab Down Tab Down Tab Return
keys Tab Return
# Step 2 takes step 1's place.
for _ in $(seq 100); do
    step2=$(xdotool search --onlyvisible --class wormdrive | head -1)
    [ -n "$step2" ] && [ "$step2" != "$window" ] && break
    sleep 0.1
done
[ -n "$step2" ] && [ "$step2" != "$window" ] || fail "\"下一步\" did not show step 2"
sleep 0.5

# "保存设计" of step 2, under its list box.
xdotool mousemove $((left + 569)) $((top + 478)) click 1
waitFor 2 "the save dialog"
sleep 0.5
[ "$(topName)" = "保存设计" ] || fail "the save dialog lies under \"$(topName)\""
keys Escape
waitFor 1 "closing the save dialog"
kill "$pid"
echo "PASS"
