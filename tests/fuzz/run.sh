#!/usr/bin/env bash
# Builds the design-file fuzz target with clang and runs it for SECONDS
# (default 60), starting from the designs of the tests. Findings go to
# build/fuzz/findings/; the corpus grows in build/fuzz/corpus/.
#   tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
ensure_packages clang-14 libclang-rt-14-dev
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_DesignFile -- -j2 >/dev/null

out=build/fuzz
mkdir -p "$out/corpus" "$out/findings"
find tests/data/batch -name '*.design' -exec cp -n {} "$out/corpus/" \;

# Every key of the designs, and the words of their values, as a dictionary.
{
    sed -n 's/^[[:space:]]*\([A-Za-z0-9]*\)[[:space:]]*=.*/\1/p' tests/data/batch/*.design
    printf '%s\n' ' = ' yes no auto '#' 1e39 0.0 .5
} | sort -u | sed 's/.*/"&"/' >"$out/keys.dict"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$out/tests/fuzz/fuzz_DesignFile" "$out/corpus" -dict="$out/keys.dict" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/findings/"
