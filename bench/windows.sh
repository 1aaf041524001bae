#!/usr/bin/env bash
# The windows' hand-overs and dialogs against showing a window again: runs
# tst_WindowTimings (release) RUNS times, offscreen or under Xvfb
# (PLATFORM=xcb), and prints the median of every figure, with each hand-over
# as a multiple of showing its window again.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target tst_WindowTimings wormdrive-sheet -- -j2 >/dev/null

runs=${RUNS:-9}
platform=${PLATFORM:-offscreen}
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
chmod 700 "$runtime"
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=$platform
export WORMDRIVE_MODULES=$PWD/build/release/lib/wormdrive
if [ "$platform" = xcb ]; then
    export DISPLAY=:${BENCH_DISPLAY:-98}
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
fi

for _ in $(seq "$runs"); do
    build/release/tests/ui/tst_WindowTimings -o "$runtime/run.txt,txt" >/dev/null 2>&1 || true
    # Timed first showings: "QINFO  : ... first pass NAME 5.12 ms"; showing
    # again: "RESULT : TestWindowTimings::stepShownAgain():"step 2":" then
    # "     3.5 msecs per iteration ...".
    awk '/first pass/ {print $(NF-2), $(NF-1)}
         /^RESULT.*stepShownAgain/ {k = $4; sub(/":$/, "", k); name = "stepShownAgain_" k}
         /^RESULT.*sameSaveDialogShownAgain/ {name = "sameSaveDialogShownAgain"}
         /msecs per iteration/ && name != "" {print name, $1; name = ""}' "$runtime/run.txt"
done >"$runtime/all.txt"

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs, $platform"
python3 - "$runtime/all.txt" <<'PY'
import collections, statistics, sys
figures = collections.OrderedDict()
for line in open(sys.argv[1]):
    name, value = line.rsplit(' ', 1)
    figures.setdefault(name, []).append(float(value))
median = {name: statistics.median(values) for name, values in figures.items()}
floors = {int(n.split('_')[1]): v for n, v in median.items() if n.startswith('stepShownAgain_')}
target = {'nextToStepTwo': 2, 'nextToStepThree': 3, 'nextToStepFour': 4, 'nextToStepFive': 5,
          'wayBackToStepOne': 1, 'nextAgainToStepTwo': 2}
for name, value in median.items():
    runs = ' '.join('%g' % v for v in figures[name])
    ratio = ''
    if name in target and target[name] in floors:
        ratio = '  %.2f x showing step %d again' % (value / floors[target[name]], target[name])
    elif name.startswith('saveDialog') and 'sameSaveDialogShownAgain' in median:
        ratio = '  %.2f x showing it again' % (value / median['sameSaveDialogShownAgain'])
    print('%-34s %7.2f ms%s   [%s]' % (name, value, ratio, runs))
PY
