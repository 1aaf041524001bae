#!/bin/sh
# Open CASCADE is loaded only when a solid model is asked for: the
# application linked and started, and the batch tool writing a list, map no
# library of the kernel (libTK*.so) and not the model module.
#   startup_libraries.sh WORMDRIVE WORMDRIVE_BATCH TEST_DATA
set -eu
app=$1 batch=$2 data=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
kernel='libTK[A-Za-z0-9]*\.so\|wormdrive-model'

for program in "$app" "$batch"; do
    if ldd "$program" | grep -q "$kernel"; then
        fail "$(basename "$program") is linked with the kernel: $(ldd "$program" | grep "$kernel" | head -3)"
    fi
done

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"

# The application, up with its first window: what it has mapped.
QT_QPA_PLATFORM=offscreen "$app" &
pid=$!
for _ in $(seq 100); do
    grep -q libQt6Widgets "/proc/$pid/maps" 2>/dev/null && break
    sleep 0.1
done
sleep 2
[ -r "/proc/$pid/maps" ] || fail "the application did not keep running"
if grep -q "$kernel" "/proc/$pid/maps"; then
    fail "the started application maps $(grep -o "$kernel" "/proc/$pid/maps" | sort -u | head -3)"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# The batch tool writing the list: every library it opens.
LD_DEBUG=files "$batch" "$data/batch/closed_drive.design" >"$work/list.txt" 2>"$work/opened.txt" ||
    fail "the batch tool writes no list"
grep -q "file=.*libQt6Core" "$work/opened.txt" || fail "LD_DEBUG shows no libraries opened"
if grep -q "file=.*\($kernel\)" "$work/opened.txt"; then
    fail "the batch tool writing a list opens $(grep -o "$kernel" "$work/opened.txt" | sort -u | head -3)"
fi

[ "$failures" = 0 ]
