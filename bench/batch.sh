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

# Two runs timed in turns, each given as the name of its argument array;
# prints the two medians in microseconds.
paired() {
    local -n first=$1 second=$2
    local first_times=() second_times=()
    measure "${first[@]}" >/dev/null
    measure "${second[@]}" >/dev/null
    for _ in $(seq "$runs"); do
        first_times+=("$(measure "${first[@]}")")
        second_times+=("$(measure "${second[@]}")")
    done
    echo "$(printf '%s\n' "${first_times[@]}" | median) $(printf '%s\n' "${second_times[@]}" | median)"
}

if (( compare_looked_up )); then
    looked_up_run=("$looked_up")
    typed_run=("$typed")
    read -r looked_up_us typed_us < <(paired looked_up_run typed_run)
    awk -v a="$looked_up_us" -v t="$typed_us" -v n="$runs" \
        'BEGIN {
            printf "every table value looked up: median %.2f ms, typed: median %.2f ms over %d runs each (%+.1f %%); goal within 10 %%: %s\n",
                   a / 1000, t / 1000, n, (a / t - 1) * 100, (a <= t * 1.1) ? "met" : "MISSED"
            exit (a <= t * 1.1) ? 0 : 1
        }' || status=1
fi

if (( compare_looked_up )); then
    # The plain run of the same design works it to the end: ρ′ and YF looked
    # up too, as every candidate row has them.
    worked=$(mktemp --suffix=.design)
    trap 'rm -f "$worked"' EXIT
    printf 'rho = auto\nYF = auto\n' | cat "$candidates" - >"$worked"
    candidate_run=(--candidates "$candidates")
    plain_run=("$worked")
    read -r candidate_us plain_us < <(paired candidate_run plain_run)
    rows=$("$batch" --candidates "$candidates" | tail -n +3 | wc -l)
    awk -v c="$candidate_us" -v p="$plain_us" -v n="$runs" -v rows="$rows" \
        'BEGIN {
            printf "--candidates (%d rows): median %.2f ms, a plain run: median %.2f ms over %d runs each (%.2f times); goal within 1.5 times: %s\n",
                   rows, c / 1000, p / 1000, n, c / p, (c <= p * 1.5) ? "met" : "MISSED"
            exit (c <= p * 1.5) ? 0 : 1
        }' || status=1
fi
exit "${status:-0}"
