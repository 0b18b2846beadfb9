#!/usr/bin/env bash
# The Windows installation as a user gets it (what the zip holds): installs the build into a
# folder, checks that the programs find their drawing half, Qt and the sample catalogue there, and
# runs the viewer under Wine on a virtual X display: started on the sample catalogue (nothing
# remembered, nothing in the working folder) and on one object file, its drawing area in a
# screenshot must equal, pixel for pixel, what the Linux build's `katalog-tool render` draws.
# Usage: installation_under_wine.sh BUILD_DIR LINUX_TOOL SOURCE_DIR  (WINEPREFIX set by the caller)
set -uo pipefail
build=$1 linux=$2 source=$3
work=$(mktemp -d)
xvfb=""
viewer=""
cleanup() {
    [ -n "$viewer" ] && kill "$viewer" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

install=$work/katalog
cmake --install "$build" --prefix "$install" >/dev/null || { echo "cmake --install failed"; exit 1; }
for file in katalog.exe katalog-tool.exe katalog-tool-draw.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
            platforms/qwindows.dll translations/qtbase_pl.qm catalogue/semafor.obj README.txt LICENSE.txt \
            Qt-LGPL-3.0.txt; do
    [ -f "$install/$file" ] || fail "the installation lacks $file"
done

# What the programs load is Windows' own or lies beside them (the front needs nothing at all).
"$source/tests/windows/own_dlls_only.sh" "$install/katalog.exe" "$install/katalog-tool-draw.exe" ||
    fail "a program needs a DLL that is not shipped"
"$source/tests/windows/own_dlls_only.sh" --alone "$install/katalog-tool.exe" || fail "katalog-tool needs a DLL"

# The tool draws from the installation, through its drawing half beside it.
(cd "$work" && wine "$install/katalog-tool.exe" render -o tool.png "$install/catalogue/semafor.obj") ||
    fail "katalog-tool render under Wine"
"$linux" render -o "$work/linux.png" "$source/catalogue/semafor.obj"
cmp -s "$work/tool.png" "$work/linux.png" || fail "render from the installation differs from Linux"

# A display of its own for the viewer, and a fresh place for its settings.
. "$source/tests/windows/virtual_display.sh"
start_virtual_display "$work" 1024x768x24 || exit 1
wine reg delete 'HKCU\Software\katalog' /f >/dev/null 2>&1

# Starts the viewer with `args` in an empty folder, waits for its window, and leaves its X id in
# $window.
start_viewer() {
    mkdir -p "$work/empty"
    (cd "$work/empty" && exec wine "$install/katalog.exe" "$@") >"$work/viewer.out" 2>&1 &
    viewer=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Katalog obiektów' | head -1)
    [ -n "$window" ] || { fail "no viewer window within a minute"; cat "$work/viewer.out"; return 1; }
    sleep 3  # its first paint
}
stop_viewer() {
    kill "$viewer"
    wait "$viewer" 2>/dev/null
    viewer=""
}
# The drawing area: 600 x 600 at the top left of the window's client area, which is the X window
# Wine maps for it (the title bar, if any, is the window manager's, outside it).
compare_surface() {
    local expected=$1 what=$2
    import -window "$window" "$work/window.png" || { fail "no screenshot of $what"; return; }
    local size
    size=$(identify -format '%wx%h' "$work/window.png")
    [ "$size" = 784x600 ] || { fail "$what: the window's client area is $size, not 784x600"; return; }
    convert "$work/window.png" -crop 600x600+0+0 +repage -alpha off "$work/surface.png"
    local differ
    convert "$expected" -alpha off "$work/expected.png"
    differ=$(compare -metric AE "$work/surface.png" "$work/expected.png" null: 2>&1)
    [ "$differ" = 0 ] || { fail "$what: $differ pixels differ from Linux render"; cp "$work/surface.png" "/tmp/katalog-viewer-$what.png"; }
}

# First start: the sample catalogue is listed; its first file, clicked, is drawn.
if start_viewer; then
    xdotool mousemove --window "$window" 650 16 click 1
    sleep 2
    first=$(cd "$source/catalogue" && LC_ALL=C ls -1 *.obj | head -1)
    "$linux" render -o "$work/first.png" "$source/catalogue/$first"
    compare_surface "$work/first.png" catalogue
    stop_viewer
fi
# One object file named on the command line, with a name outside the ANSI code page.
cp "$source/catalogue/semafor.obj" "$work/Ωμέγα semafor.obj"
if start_viewer "$work/Ωμέγα semafor.obj"; then
    compare_surface "$work/linux.png" file
    stop_viewer
fi

echo "installation under Wine: $failures failures"
[ "$failures" = 0 ]
