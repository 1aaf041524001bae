#!/usr/bin/env bash
# check_installed_tree.sh BUILD_DIR VERSION BATCH_DATA_DIR
# Installs BUILD_DIR into a temporary prefix and checks what a desktop, the
# manual and a shell find there.
set -euo pipefail
build=$1
version=$2
designs=$3
id=io.github.wormdrive.WormDrive

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for file in bin/wormdrive bin/wormdrive-batch share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/wormdrive.1 \
    share/man/man1/wormdrive-batch.1 share/wormdrive/translations/wormdrive_en.qm; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done

# Each rendered icon has the size of the folder it lies in.
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -s "$png" ]; then
        fail "no ${size} px icon"
        continue
    fi
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$width x $height" = "$size x $size" ] || fail "the ${size} px icon is $width x $height"
done

desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
grep -qx 'Exec=wormdrive %f' "$desktop" || fail "the desktop entry does not start wormdrive with a file"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx 'MimeType=application/x-wormdrive-design;' "$desktop" || fail "the desktop entry opens no design files"
# English as the untranslated default, Chinese for zh_CN desktops.
grep -qx 'Name=Cylindrical Worm Drive Design' "$desktop" || fail "the desktop entry's default name is not English"
grep -qx 'Name\[zh_CN\]=圆柱蜗杆传动设计计算' "$desktop" || fail "the desktop entry has no Chinese name"
grep -q '^Comment\[zh_CN\]=按五个设计步骤' "$desktop" || fail "the desktop entry has no Chinese comment"

metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2 || true
    fail "appstreamcli refuses $metainfo"
}
grep -q '<summary>Design a cylindrical worm gear drive' "$metainfo" ||
    fail "the metadata's default summary is not English"
grep -q '<summary xml:lang="zh_CN">按设计步骤计算圆柱蜗杆传动</summary>' "$metainfo" ||
    fail "the metadata has no Chinese summary"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo" ||
    fail "the metadata's release is not $version"

# The type file parses, and the desktop's database built from it maps *.design.
xmllint --noout "$share/mime/packages/$id.xml" || fail "the MIME type file does not parse"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the type"
grep -qx '50:application/x-wormdrive-design:\*.design' "$share/mime/globs2" ||
    fail "the MIME database does not map *.design to application/x-wormdrive-design"

# Both pages render, with the sections --help lacks.
render() { LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man1/$1.1" 2>&1; }
expect_page() {
    local page=$1 text=$2
    render "$page" | grep -qF -- "$text" || fail "man $page lacks \"$text\""
}
expect_page wormdrive "wormdrive - design calculation of a cylindrical worm gear drive"
expect_page wormdrive "[DESIGN_FILE]"
expect_page wormdrive "--version"
expect_page wormdrive "EXIT STATUS"
expect_page wormdrive "wormdrive $version"
expect_page wormdrive-batch "--format <format>"
expect_page wormdrive-batch "sheet-html, sheet-odt, sheet-pdf"
expect_page wormdrive-batch "DESIGN FILE"
expect_page wormdrive-batch "temperatureAccepted"
expect_page wormdrive-batch "FORMATS"
expect_page wormdrive-batch "EXIT STATUS"
expect_page wormdrive-batch "wormdrive-batch $version"

# The installed batch tool finds its sheet module and writes a sheet without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/wormdrive-batch" \
    --format sheet-pdf "$designs/closed_drive.design" >"$prefix/sheet.pdf" ||
    fail "the installed wormdrive-batch writes no sheet"
[ "$(head -c 5 "$prefix/sheet.pdf")" = "%PDF-" ] || fail "the installed sheet is not a PDF"

# The modules lie in the tree, where the programs look for them relative to themselves.
for module in wormdrive-sheet wormdrive-print wormdrive-model; do
    [ -n "$(find "$prefix" -name "$module.so")" ] || fail "$module.so is not installed under the prefix"
done

# The solid model is a component of its own, as the Debian package
# wormdrive-model: the module alone. The rest, the package wormdrive, links
# no library of Open CASCADE.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
model=$(mktemp -d)
small=$(mktemp -d)
trap 'rm -rf "$prefix" "$model" "$small"' EXIT
cmake --install "$build" --component model --prefix "$model" >/dev/null
[ "$(cd "$model" && find . -type f | sed 's|.*/||')" = wormdrive-model.so ] ||
    fail "the model component installs $(cd "$model" && find . -type f | tr '\n' ' ')"
cmake --install "$build" --component Unspecified --prefix "$small" >/dev/null
[ -z "$(find "$small" -name 'wormdrive-model*')" ] || fail "the main component holds the model module"
for file in $(find "$small" -type f \( -path '*/bin/*' -o -name '*.so' \)); do
    if ldd "$file" | grep -q 'libTK'; then
        fail "$file of the main component links Open CASCADE"
    fi
done
grep -qx 'usr/lib/${DEB_HOST_MULTIARCH}/wormdrive/wormdrive-model.so' \
    "$source_dir/debian/wormdrive-model.install" || fail "debian/wormdrive-model.install lacks the module"
if grep -q 'wormdrive-model' "$source_dir/debian/wormdrive.install"; then
    fail "debian/wormdrive.install takes the model module"
fi
grep -q '^Recommends: wormdrive-model' "$source_dir/debian/control" ||
    fail "the package wormdrive does not recommend wormdrive-model"

# The installed batch tool finds the model module and writes a worm as STEP.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/wormdrive-batch" \
    --format model-step --part worm "$designs/closed_drive.design" \
    >"$prefix/worm.step" 2>"$prefix/worm.txt" ||
    fail "the installed wormdrive-batch writes no model: $(cat "$prefix/worm.txt")"
[ "$(head -c 13 "$prefix/worm.step")" = "ISO-10303-21;" ] || fail "the installed model is not STEP"

# Both programs answer --help and --version without a display.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
[ "$(headless "$prefix/bin/wormdrive" --version)" = "wormdrive $version" ] ||
    fail "wormdrive --version does not print $version"
[ "$(headless "$prefix/bin/wormdrive-batch" --version)" = "wormdrive-batch $version" ] ||
    fail "wormdrive-batch --version does not print $version"
headless "$prefix/bin/wormdrive" --help | grep -q -- '--version' || fail "wormdrive --help lists no options"
# An unknown option is refused before any window shows.
status=0
error=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/wormdrive" --no-such-option 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "wormdrive --no-such-option ended with $status, not 1"
printf '%s\n' "$error" | grep -qxF "未知的选项“--no-such-option”；用法见 --help（Unknown option 'no-such-option'.）" ||
    fail "wormdrive --no-such-option says: $error"

# The installed batch tool gives the build's list.
design=$designs/closed_drive.design
if ! cmp -s <("$build/batch/wormdrive-batch" "$design") <("$prefix/bin/wormdrive-batch" "$design"); then
    fail "the installed wormdrive-batch prints another list for $design"
fi
cmp -s <("$prefix/bin/wormdrive-batch" "$design") "$designs/closed_drive.txt" ||
    fail "the installed wormdrive-batch does not print closed_drive.txt"

[ "$failures" = 0 ] || exit 1
echo "installed tree checked: $prefix"
