#!/bin/sh
# A second start hands its design file to the running instance, under Xvfb
# with real key events: the engineer has typed P1, so the running instance
# asks before it drops it; Return answers 是, the design is walked to step 5,
# saved with "保存设计" and the batch tool gives the list it stands for. A
# second start without a file still says the program runs and ends; two
# files are refused with a message.
#   handover_design.sh WORMDRIVE WORMDRIVE_BATCH TEST_DATA
# Run by ctest; skipped (77) where xvfb-run or xdotool is missing.
set -eu
app=$1 batch=$2 data=$3
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77

if [ "${WORMDRIVE_IN_XVFB:-}" != 1 ]; then
    WORMDRIVE_IN_XVFB=1 exec xvfb-run -a -n 121 -s "-screen 0 1024x768x24 -noreset" sh "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

count() { xdotool search --onlyvisible --class wormdrive 2>/dev/null | wc -l; }
# Waits until the application shows exactly `count` windows.
shown() {
    for _ in $(seq 100); do
        [ "$(count)" -eq "$1" ] && return 0
        sleep 0.1
    done
    echo "$2: $(count) windows shown, expected $1" >&2
    exit 1
}
keys() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
}
# Waits for process $1 to end; its exit code in $ended.
ends() {
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        echo "$2 did not end" >&2
        exit 1
    fi
    ended=0
    wait "$1" || ended=$?
}

cp "$data/batch/closed_drive.design" "$work/drive.design"
"$app" &
pid=$!
shown 1 "step 1 at start"
sleep 0.5
xdotool type --delay 60 7.5
sleep 0.3

# The second start takes no window of its own: it hands the file over and ends.
"$app" "$work/drive.design" &
second=$!
ends "$second" "the second start with a file"
[ "$ended" -eq 0 ] || { echo "the second start ended with $ended" >&2; exit 1; }
shown 2 "the question about the typed P1"
keys Return
shown 1 "the design opened"
sleep 0.5

# Step 5 opens with the focus on YF; ten tab stops on is "保存设计".
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
shown 2 "the save dialog"
sleep 0.3
xdotool type --delay 20 "$work/kept"
keys Return
for _ in $(seq 50); do [ -s "$work/kept.design" ] && break; sleep 0.1; done
[ -s "$work/kept.design" ] || { echo "no design was saved" >&2; exit 1; }
"$batch" --format gbk "$work/kept.design" >"$work/list.gbk"
cmp "$work/list.gbk" "$data/batch/closed_drive.gbk"

# Without a file a second start says the program runs, and ends.
sleep 0.3
"$app" &
third=$!
shown 2 "the message of a second start without a file"
keys Return
ends "$third" "the second start without a file"
[ "$ended" -eq 0 ] || { echo "the second start without a file ended with $ended" >&2; exit 1; }

# Two files: refused with a message.
"$app" "$work/drive.design" "$work/kept.design" &
fourth=$!
shown 2 "the refusal of two files"
keys Return
ends "$fourth" "the start with two files"
[ "$ended" -eq 2 ] || { echo "the start with two files ended with $ended" >&2; exit 1; }

# The running instance still ends with "结束": three tab stops back from "保存设计".
shown 1 "the running instance"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --class wormdrive | head -1)" 2>/dev/null || true
sleep 0.3
keys shift+Tab shift+Tab shift+Tab space
ends "$pid" "the running instance"
pid=
[ "$ended" -eq 0 ] || { echo "the running instance ended with $ended" >&2; exit 1; }
echo "handed the design over to the running instance with real keys"
