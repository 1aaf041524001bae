#!/usr/bin/env bash
# A whole run of the batch front end as a process: start, read a design, walk
# the five steps, print the parameter list, exit. Builds the release front end,
# then prints the median wall time of RUNS runs (after a warm-up) of one design.
# Goal: under 10 ms. Without an argument it also times the closed drive whose
# table values are all looked up ("auto") against the same drive with those
# values typed, runs of the two taking turns; goal: the looked-up design
# within 10 % of the typed one; and the candidate table (--candidates) of a
# design against a plain run of it, goal: within 1.5 times. Exits 1 when a goal
# is missed.
#   bench/batch.sh [DESIGN_FILE]      (default: the closed drive of the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages

runs=${RUNS:-101}
goal_ms=10
design=${1:-tests/data/batch/closed_drive.design}
compare_looked_up=$(( $# == 0 ))
looked_up=tests/data/batch/auto_closed_drive.design
typed=tests/data/batch/auto_closed_drive_typed.design
candidates=tests/data/design/candidates_closed.design
batch=build/release/batch/wormdrive-batch

cmake --preset release >/dev/null
cmake --build --preset release --target wormdrive-batch -- -j2 >/dev/null

"$batch" "$design" >/dev/null || {
    echo "the design does not complete: $design" >&2
    exit 1
}

# One run in microseconds, from before the process starts to after it ended;
# the arguments are the front end's (default: the design). A refused design
# (exit 1) is timed as well.
measure() {
    (( $# )) || set -- "$design"
    local start=$EPOCHREALTIME
    "$batch" "$@" >/dev/null 2>&1 || (( $? == 1 ))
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
    }' || status=1

if (( compare_looked_up )); then
    measure "$looked_up" >/dev/null
    measure "$typed" >/dev/null
    looked_up_times=()
    typed_times=()
    for _ in $(seq "$runs"); do
        looked_up_times+=("$(measure "$looked_up")")
        typed_times+=("$(measure "$typed")")
    done
    looked_up_us=$(printf '%s\n' "${looked_up_times[@]}" | median)
    typed_us=$(printf '%s\n' "${typed_times[@]}" | median)
    awk -v a="$looked_up_us" -v t="$typed_us" -v n="$runs" \
        'BEGIN {
            printf "every table value looked up: median %.2f ms, typed: median %.2f ms over %d runs each (%+.1f %%); goal within 10 %%: %s\n",
                   a / 1000, t / 1000, n, (a / t - 1) * 100, (a <= t * 1.1) ? "met" : "MISSED"
            exit (a <= t * 1.1) ? 0 : 1
        }' || status=1
fi

if (( compare_looked_up )); then
    measure --candidates "$candidates" >/dev/null
    candidate_times=()
    plain_times=()
    for _ in $(seq "$runs"); do
        candidate_times+=("$(measure --candidates "$candidates")")
        plain_times+=("$(measure "$candidates")")
    done
    candidate_us=$(printf '%s\n' "${candidate_times[@]}" | median)
    plain_us=$(printf '%s\n' "${plain_times[@]}" | median)
    rows=$("$batch" --candidates "$candidates" | tail -n +3 | wc -l)
    awk -v c="$candidate_us" -v p="$plain_us" -v n="$runs" -v rows="$rows" \
        'BEGIN {
            printf "--candidates (%d rows): median %.2f ms, a plain run: median %.2f ms over %d runs each (%.2f times); goal within 1.5 times: %s\n",
                   rows, c / 1000, p / 1000, n, c / p, (c <= p * 1.5) ? "met" : "MISSED"
            exit (c <= p * 1.5) ? 0 : 1
        }' || status=1
fi
exit "${status:-0}"
