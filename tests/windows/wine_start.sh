#!/usr/bin/env bash
# Starts the wine server the Windows tests share, kept running while they follow one another
# (it ends a few minutes after the last program), and makes the Wine prefix it serves on the first
# run. WINEPREFIX is set by the caller. Nothing Wine starts keeps the test's output open: ctest would
# wait for it.
set -euo pipefail
mkdir -p "$WINEPREFIX"
# A server still kept from an earlier run serves this one as well.
wineserver -p300 </dev/null >/dev/null 2>&1 || true
wineboot -i </dev/null >/dev/null 2>&1
