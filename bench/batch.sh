#!/usr/bin/env bash
# A whole run of the batch front end as a process: start, read a design, walk
# the five steps, print the parameter list, exit. Builds the release front end,
# then prints the median wall time of RUNS runs (after a warm-up) of one design.
# Goal: under 10 ms. Exits 1 when the median is at or above the goal.
#   bench/batch.sh [DESIGN_FILE]      (default: the closed drive of the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages

runs=${RUNS:-101}
goal_ms=10
design=${1:-tests/data/batch/closed_drive.design}
batch=build/release/batch/wormdrive-batch

cmake --preset release >/dev/null
cmake --build --preset release --target wormdrive-batch -- -j2 >/dev/null

"$batch" "$design" >/dev/null || {
    echo "the design does not complete: $design" >&2
    exit 1
}

# One run in microseconds, from before the process starts to after it ended.
measure() {
    local start=$EPOCHREALTIME
    "$batch" "$design" >/dev/null
    local end=$EPOCHREALTIME
    echo $(( (${end/./} - ${start/./}) ))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure >/dev/null # warm-up: shared libraries into the page cache
times=$(for _ in $(seq "$runs"); do measure; done)
median_us=$(median <<<"$times")
min_us=$(sort -n <<<"$times" | head -1)
max_us=$(sort -n <<<"$times" | tail -1)

awk -v m="$median_us" -v lo="$min_us" -v hi="$max_us" -v n="$runs" -v goal="$goal_ms" -v d="$design" \
    'BEGIN {
        printf "wormdrive-batch %s: median %.2f ms over %d runs (min %.2f, max %.2f); goal < %d ms: %s\n",
               d, m / 1000, n, lo / 1000, hi / 1000, goal, (m < goal * 1000) ? "met" : "MISSED"
        exit (m < goal * 1000) ? 0 : 1
    }'
