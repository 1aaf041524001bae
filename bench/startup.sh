#!/usr/bin/env bash
# Start-up of the application against a minimal Qt Widgets window: the time
# from launch to the first window mapped and painted, and the resident memory
# then.
# Starts its own Xvfb; prints the medians of 20 runs after a warm-up, the two
# programs launched in turns, and the ratios application ÷ minimal. The moment
# is the first drawing into the window, seen by `window-painted` from the X
# server's events: nothing polls the display meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages libxcb-damage0-dev
cmake --preset release >/dev/null
cmake --build --preset release --target wormdrive minimal-window window-painted -- -j2 >/dev/null

runs=${RUNS:-20}
display=:${BENCH_DISPLAY:-97}
Xvfb "$display" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
xvfb=$!
# The runtime folder is in memory, as a desktop session's is (/run/user/UID):
# the lock file's sync costs nothing there, and on a busy disk up to 10 ms.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
chmod 700 "$runtime"
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
sleep 1

# One launch: prints "milliseconds kilobytes", taken when the program first
# draws into its mapped window (the X server's damage report).
measure() {
    local title=$1; shift
    if ! build/release/bench/window-painted "$title" "$@" 2>"$runtime/stderr"; then
        cat "$runtime/stderr" >&2
        exit 1
    fi
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

app_title="圆柱蜗杆传动设计计算"
app_command=build/release/app/wormdrive
min_title="基准窗口"
min_command=build/release/bench/minimal-window

# One warm-up launch of each, then the launches taken in turns, so that a
# change in the machine's load falls on both programs alike; which of the two
# goes first alternates, so that no order favours either.
measure "$app_title" "$app_command" >/dev/null
measure "$min_title" "$min_command" >/dev/null
app=""
min=""
for run in $(seq "$runs"); do
    if ((run % 2)); then
        app+="$(measure "$app_title" "$app_command")"$'\n'
        min+="$(measure "$min_title" "$min_command")"$'\n'
    else
        min+="$(measure "$min_title" "$min_command")"$'\n'
        app+="$(measure "$app_title" "$app_command")"$'\n'
    fi
done
app=${app%$'\n'}
min=${min%$'\n'}

app_ms=$(cut -d' ' -f1 <<<"$app" | median)
app_kb=$(cut -d' ' -f2 <<<"$app" | median)
min_ms=$(cut -d' ' -f1 <<<"$min" | median)
min_kb=$(cut -d' ' -f2 <<<"$min" | median)

printf 'application: %s ms to the step 1 window, %s KiB resident\n' "$app_ms" "$app_kb"
printf 'minimal:     %s ms to its window,          %s KiB resident\n' "$min_ms" "$min_kb"
awk -v a="$app_ms" -v m="$min_ms" -v ak="$app_kb" -v mk="$min_kb" \
    'BEGIN { printf "time ratio %.2f (goal <= 1.10), memory ratio %.2f (goal <= 1.15)\n", a / m, ak / mk }'
