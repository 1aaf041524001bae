#!/usr/bin/env bash
# The application under a bare X server (no window manager), driven with real
# key events: the first window is active at start, so leaving the daily hours
# with Tab checks them; Return presses the focused button and never one from
# an entry. Run under xvfb-run with the application as the argument.
set -uo pipefail
app=$1

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
export QT_QPA_PLATFORM=xcb
unset LC_ALL

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}
# The number of shown windows of the application (the step window,
# and a message box when one is up).
shown() { xdotool search --onlyvisible --class wormdrive 2>/dev/null | wc -l; }
waitFor() { # count, what
    for _ in $(seq 50); do
        [ "$(shown)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: $(shown) windows shown, expected $1"
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }

"$app" &
pid=$!
waitFor 1 "step 1 at start"
window=$(xdotool search --onlyvisible --class wormdrive | head -1)
for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "step 1 does not have the keyboard focus"
sleep 0.3

# 5.5 Tab 20 Tab 1440 Tab 10 Tab 24.5 Tab: the hours are refused in a box.
xdotool type --delay 60 5.5; keys Tab
xdotool type --delay 60 20; keys Tab
xdotool type --delay 60 1440; keys Tab
xdotool type --delay 60 10; keys Tab
xdotool type --delay 60 24.5; keys Tab
waitFor 2 "leaving 24.5 daily hours"
keys Return
waitFor 1 "closing the box with Return"

# Return in the entry presses nothing; 8 replaces the selected 24.5.
keys Return
[ "$(shown)" -eq 1 ] || fail "Return in an entry did something"
xdotool type --delay 60 8
# Tab on to "结束" (the three lists and the two step buttons are passed by:
# the step buttons are disabled): Return presses it. The typed data was never
# saved: the application asks first. Escape (取消) stays; Return on "结束"
# again asks again, and 否 (Tab from 是, Return) ends the application.
keys Tab Tab Tab Tab Tab
keys Return
waitFor 2 "the question before ending with typed data"
keys Escape
waitFor 1 "取消 keeps the window"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "取消 ended the application"
keys Return
waitFor 2 "the question asked again"
keys Tab Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "PASS"; exit 0; }
    sleep 0.1
done
fail "Return on \"结束\" did not end the application"
