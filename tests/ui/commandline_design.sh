#!/bin/sh
# The application started with a design file, under Xvfb with real key
# events: the design is walked to step 5, the engineer tabs to "保存设计",
# saves the design through the file dialog and ends with "结束"; the batch
# tool then gives the bytes of the list the design stands for.
#   commandline_design.sh WORMDRIVE WORMDRIVE_BATCH TEST_DATA
# Run by ctest; skipped (77) where xvfb-run or xdotool is missing.
set -eu
app=$1 batch=$2 data=$3
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77

if [ "${WORMDRIVE_IN_XVFB:-}" != 1 ]; then
    WORMDRIVE_IN_XVFB=1 exec xvfb-run -a -n 111 -s "-screen 0 1024x768x24 -noreset" sh "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

# Waits until the application shows `count` windows (a step window, a dialog).
shown() {
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --class wormdrive 2>/dev/null | wc -l)" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "the application shows fewer than $1 windows" >&2
    return 1
}
keys() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
}

cp "$data/batch/closed_drive.design" "$work/drive.design"
"$app" "$work/drive.design" &
pid=$!
shown 1
sleep 0.5

# Step 5 opens with the focus on YF; ten tab stops on is "保存设计".
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
shown 2
sleep 0.3
xdotool type --delay 20 "$work/kept"
keys Return
for _ in $(seq 50); do [ -s "$work/kept.design" ] && break; sleep 0.1; done

# Back on "保存设计": three tab stops back is "结束", which ends the run.
sleep 0.3
keys shift+Tab shift+Tab shift+Tab space
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "\"结束\" did not end the application" >&2
    exit 1
fi
wait "$pid" || { echo "the application ended with an error" >&2; exit 1; }
pid=

[ -s "$work/kept.design" ] || { echo "no design was saved" >&2; exit 1; }
head -n 1 "$work/kept.design" | grep -q '^# 圆柱蜗杆传动设计计算 wormdrive ' ||
    { echo "the saved design does not name the product" >&2; exit 1; }
"$batch" --format gbk "$work/kept.design" >"$work/list.gbk"
cmp "$work/list.gbk" "$data/batch/closed_drive.gbk"
echo "saved the opened design and ended with real keys"
