#!/usr/bin/env bash
# Makes the two things a Windows user downloads from a finished Windows build: the zip
# (katalog-VERSION-windows-x86_64.zip, unpacked anywhere and run) and the installer
# (katalog-VERSION-setup.exe). Both hold exactly what `cmake --install` puts into a folder.
# Usage: make_package.sh BUILD_DIR VERSION ICON
set -euo pipefail
build=$1 version=$2 icon=$3
here=$(cd "$(dirname "$0")" && pwd)
out=$build/package
name=katalog-$version
stage=$out/$name
rm -rf "$out"
mkdir -p "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The DLLs come with their symbols (the MinGW runtime's are most of the size); users need none.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

zip_file=$out/$name-windows-x86_64.zip
(cd "$out" && find "$name" -type f | LC_ALL=C sort | zip -q -X "$zip_file" -@)

# The installer's lists: every file, put in its folder, and taken away again, folders last and
# deepest first, each removed only once empty (the user may have put something there).
files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
folders=$(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r)
windows() { tr / '\\'; }
{
  previous=""
  while IFS= read -r file; do
    folder=$(dirname "$file")
    if [ "$folder" != "$previous" ]; then
      if [ "$folder" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\$(windows <<<"$folder")\""; fi
      previous=$folder
    fi
    echo "File \"$stage/$file\""
  done <<<"$files"
} >"$out/install.nsh"
{
  while IFS= read -r file; do echo "Delete \"\$INSTDIR\\$(windows <<<"$file")\""; done <<<"$files"
  if [ -n "$folders" ]; then
    while IFS= read -r folder; do echo "RMDir \"\$INSTDIR\\$(windows <<<"$folder")\""; done <<<"$folders"
  fi
} >"$out/uninstall.nsh"
size_kb=$(du -sk "$stage" | cut -f1)

setup=$out/$name-setup.exe
makensis -V2 -DVERSION="$version" -DOUTFILE="$setup" -DICON="$icon" -DSIZE_KB="$size_kb" \
  -DINSTALL_LIST="$out/install.nsh" -DUNINSTALL_LIST="$out/uninstall.nsh" "$here/katalog.nsi" >/dev/null
echo "$zip_file"
echo "$setup"
