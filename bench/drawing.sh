#!/usr/bin/env bash
# The part drawings against a plain run of the batch front end: the processor
# time (user + system, of the process and its children) of a run that writes
# the drawings of the closed drive in each form, against a run of the same
# design that prints its list, runs taking turns. Goal: a drawing in each form
# at most 50 ms beyond the plain run; the list formats stay as fast (the
# drawing module is loaded only for a drawing). Exits 1 when a goal is missed.
#   bench/drawing.sh [DESIGN_FILE]    (RUNS=31 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages

design=${1:-tests/data/batch/closed_drive.design}
batch=build/release/batch/wormdrive-batch
cmake --preset release >/dev/null
cmake --build --preset release --target wormdrive-batch wormdrive-sheet -- -j2 >/dev/null

RUNS=${RUNS:-31} BATCH="$batch" DESIGN="$design" /usr/bin/python3 - <<'PYTHON'
import os
import resource
import statistics
import subprocess
import sys

batch, design, runs = os.environ["BATCH"], os.environ["DESIGN"], int(os.environ["RUNS"])
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
forms = {
    "plain (text)": [],
    "json": ["--format=json"],
    "drawing-dxf": ["--format=drawing-dxf"],
    "drawing-pdf": ["--format=drawing-pdf"],
    "drawing-svg": ["--format=drawing-svg"],
}


def cpu_ms(arguments):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = subprocess.run([batch, *arguments, design], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=env)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if result.returncode != 0:
        sys.exit(f"{arguments}: exit {result.returncode}")
    return 1000 * ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime))


times = {name: [] for name in forms}
for arguments in forms.values():
    cpu_ms(arguments)  # warm-up
for _ in range(runs):
    for name, arguments in forms.items():
        times[name].append(cpu_ms(arguments))
plain = statistics.median(times["plain (text)"])
missed = False
print(f"processor time, median of {runs} runs taking turns ({design}):")
for name, values in times.items():
    median = statistics.median(values)
    extra = median - plain
    line = f"  {name:14} {median:7.2f} ms  (min {min(values):.2f}, max {max(values):.2f})"
    if name.startswith("drawing"):
        met = extra <= 50
        missed |= not met
        line += f"  beyond plain {extra:+.2f} ms; goal <= 50 ms: {'met' if met else 'MISSED'}"
    print(line)
sys.exit(1 if missed else 0)
PYTHON
