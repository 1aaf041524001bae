#!/usr/bin/env bash
# The solid model of the closed drive: each phase (the worm: thread sweep and
# booleans; the wheel's teeth: sections, flank surfaces, sewn shell; the
# volumes; the STEP data) in wall and processor time, then whole runs of the
# batch tool writing the STEP file, with their peak memory. Goals: the two
# solids and the STEP within 10 s (5 s wished), memory within 1 GB. Say the
# load average with the figures: the machine's two cores are shared.
#   bench/model.sh [DESIGN_FILE]      (RUNS=3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages

design=${1:-tests/data/batch/closed_drive.design}
cmake --preset release >/dev/null
nice cmake --build --preset release --target model-phases wormdrive-batch wormdrive-model \
    -- -j2 >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for run in $(seq "${RUNS:-3}"); do
    echo "== run $run, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    build/release/bench/model-phases "$design"
    /usr/bin/time -f "batch tool: %e s wall, %U s user, %S s system, peak %M KiB" \
        build/release/batch/wormdrive-batch --format model-step -o "$out/drive.step" "$design"
    echo "STEP file: $(stat -c %s "$out/drive.step") bytes"
done
