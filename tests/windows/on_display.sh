#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual X display of its own, on Qt's windows platform:
# under Wine no window of Qt's offscreen platform is ever exposed, so the window tests need a real
# one. Wine's desktop process starts again with the display, and once more without it after.
# Usage: on_display.sh PROGRAM [ARGUMENT...]  (WINEPREFIX set by the caller)
set -uo pipefail
work=$(mktemp -d)
xvfb=""
cleanup() {
    wineserver -k 2>/dev/null
    wineserver -w
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work" 1280x1024x24 || exit 1
wine "$@"
