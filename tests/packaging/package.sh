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

# Qt's Polish texts come with Debian's Qt translations.
field Recommends | grep -q '\bqt6-translations-l10n\b' || fail "Recommends lacks qt6-translations-l10n"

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

# The sample catalogue reads cleanly, where the viewer looks for it from its own folder.
sample=$(grep -ao '[./]*share/katalog/catalogue' "$root/usr/bin/katalog" | head -1)
[ -n "$sample" ] && [ -d "$root/usr/bin/$sample" ] || fail "the viewer does not name the sample catalogue"
[ "$(realpath "$root/usr/bin/$sample")" = "$root/usr/share/katalog/catalogue" ] ||
    fail "the viewer looks for the sample catalogue in $sample"
"$root/usr/bin/katalog-tool" check "$root/usr/share/katalog/catalogue" || fail "the sample catalogue is faulty"

# Once the system's type database has the package's type, an object file is typed by it, above
# the other types that take the ending, in any letter case; a file of another name is not
# claimed, whatever it holds.
types="$work/types"
mkdir -p "$types/mime/packages" "$work/home"
cp /usr/share/mime/packages/*.xml "$root/usr/share/mime/packages/katalog.xml" "$types/mime/packages/"
update-mime-database "$types/mime"
# xdg-mime asks a desktop's own tool when it finds one; here it reads the database itself.
typed() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$types" xdg-mime query filetype "$1"
}
cp "$root/usr/share/katalog/catalogue/semafor.obj" "$work/SEMAFOR.OBJ"
cp "$root/usr/share/katalog/catalogue/semafor.obj" "$work/semafor"
for file in "$root/usr/share/katalog/catalogue/semafor.obj" "$work/SEMAFOR.OBJ"; do
    [ "$(typed "$file")" = application/x-katalog-object ] || fail "$file is typed $(typed "$file")"
done
[ "$(typed "$work/semafor")" = text/plain ] || fail "semafor without its ending is typed $(typed "$work/semafor")"

# No errors; the warnings and notes are shown for the log.
lintian --fail-on error --display-info "$deb" 2>/dev/null | tee "$work/lintian.log" ||
    fail "lintian found errors"
! grep -q '^E:' "$work/lintian.log" || fail "lintian found errors"
echo "package: ok"
