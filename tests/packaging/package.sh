#!/usr/bin/env bash
# The Debian package as Debian checks one: CPack builds it from this build, its files are the
# expected ones, its control fields are filled in, its unpacked programs run, and lintian finds
# no error.
# Usage: package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/katalog_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack wrote no $(basename "$deb")"

# The files, in the final layout; folders come with them.
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | LC_ALL=C sort)
if ! diff <(grep -v '^#' "$source/tests/packaging/package_contents.txt") - <<<"$files"; then
    fail "the package holds other files than tests/packaging/package_contents.txt lists"
fi
# bash-completion loads completions from the folder its pkg-config file names.
completions=$(pkg-config --variable=completionsdir bash-completion)
grep -qx "\.$completions/katalog-tool" <<<"$files" || fail "completion is not in $completions"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = graphics ] || fail "section is $(field Section)"
[ "$(field Version)" = "$version" ] || fail "version is $(field Version)"
for name in Maintainer Homepage Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
# Computed by dpkg-shlibdeps from the binaries: the Qt libraries the programs link.
for library in libqt6widgets6 libqt6gui6 libc6; do
    field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done
# SVG is written by the project's own paint device: Qt's SVG module is no dependency.
! field Depends | grep -q "libqt6svg" || fail "Depends names Qt's SVG module: $(field Depends)"

# The unpacked programs run from where they were unpacked: the front finds its drawing half.
root="$work/root"
dpkg-deb -x "$deb" "$root"
printed=$("$root/usr/bin/katalog-tool" --version)
[ "$printed" = "katalog-tool $version" ] || fail "katalog-tool --version prints '$printed'"
printed=$("$root/usr/bin/katalog" --version)
[ "$printed" = "katalog $version" ] || fail "katalog --version prints '$printed'"
"$root/usr/bin/katalog-tool" render --color -o "$work/semafor.png" "$source/catalogue/semafor.obj" ||
    fail "render failed"
[ "$(head -c 8 "$work/semafor.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "render wrote no PNG"

# No errors; the warnings and notes are shown for the log.
lintian --fail-on error --display-info "$deb" 2>/dev/null | tee "$work/lintian.log" ||
    fail "lintian found errors"
! grep -q '^E:' "$work/lintian.log" || fail "lintian found errors"
echo "package: ok"
