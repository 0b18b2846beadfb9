#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs from there.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR VERSION BIN_DIR HELPER_DIR DATA_DIR
# (the last three relative to the prefix: bin, libexec/katalog and share unless configured otherwise)
set -euo pipefail
build=$1 source=$2 version=$3 bin=$4 helpers=$5 data=$6
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install tree: $*" >&2; exit 1; }
for f in "$bin/katalog" "$bin/katalog-tool" "$helpers/katalog-tool-draw"; do
  [ -x "$prefix/$f" ] || fail "missing or not executable: $f"
done
for f in "$data/applications/org.katalog.Katalog.desktop" "$data/icons/hicolor/scalable/apps/katalog.svg"; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
# Only what users start lies among the programs on their path.
[ "$(ls "$prefix/$bin")" = "$(printf 'katalog\nkatalog-tool')" ] || fail "$bin holds $(ls "$prefix/$bin")"
# The viewer answers --help and --version without a display; wrong arguments still give 2.
viewer() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bin/katalog" "$@"; }
viewer --help | grep -q '^Usage: katalog \[FOLDER | FILE\]$' || fail "katalog --help prints no usage"
printed=$(viewer --version)
[ "$printed" = "katalog $version" ] || fail "katalog --version prints '$printed', not $version"
status=0
viewer one two 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "katalog with two arguments gives exit $status, not 2"
entry="$prefix/$data/applications/org.katalog.Katalog.desktop"
grep -q '^Exec=katalog %f$' "$entry" || fail "desktop entry runs something else"
desktop-file-validate "$entry" || fail "desktop entry does not validate"

tool="$prefix/$bin/katalog-tool"
help=$("$tool" --help)
for word in check dump render sheet --out-dir --format --columns --cell --zoom --shift --tracks \
            --color --mono --version 'Exit status'; do
  grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done
printed=$("$tool" --version)
[ "$printed" = "katalog-tool $version" ] || fail "--version prints '$printed', not $version"

"$tool" check "$source/catalogue" || fail "check of the catalogue is not clean"
status=0
printf 'line 0 0 x 0 1 0 0\n' | "$tool" check - >/dev/null || status=$?
[ "$status" = 1 ] || fail "a faulty line gives exit $status, not 1"
# Drawing commands run in katalog-tool-draw, which the installed front must find from its own place.
"$tool" render -o "$prefix/semafor.png" "$source/catalogue/semafor.obj" || fail "render failed"
[ -s "$prefix/semafor.png" ] || fail "render wrote no image"

# Without the drawing half the front still answers help, version and wrong arguments (itself, so
# without Qt), and says that the half is missing.
rm "$prefix/$helpers/katalog-tool-draw"
"$tool" --help >/dev/null || fail "--help needs the drawing half"
"$tool" --version >/dev/null || fail "--version needs the drawing half"
status=0
"$tool" render --zoom 41 -o "$prefix/x.png" "$source/catalogue/semafor.obj" 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "a usage error without the drawing half gives exit $status, not 2"
status=0
said=$("$tool" render -o "$prefix/x.png" "$source/catalogue/semafor.obj" 2>&1) || status=$?
[ "$status" = 2 ] || fail "render without the drawing half gives exit $status, not 2"
grep -qF "the drawing half is missing: $(realpath "$prefix")/$helpers/katalog-tool-draw" <<<"$said" || fail "render said: $said"
echo "install tree: ok"
