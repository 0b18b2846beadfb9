#!/usr/bin/env bash
# The front starts its drawing half under Wine with the very arguments it was given (quotes,
# backslashes before quotes and at the end, names outside the ANSI code page) and ends with the
# half's exit status. A program that prints its arguments stands in for the half.
# Usage: drawing_half_start.sh FRONT.exe PRINT_ARGUMENTS.exe  (WINEPREFIX set by the caller)
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Laid out as installed: the half beside the front.
cp "$1" "$work/katalog-tool.exe"
cp "$2" "$work/katalog-tool-draw.exe"

args=(render --out-dir 'C:\out dir\\' 'a "q" b\.obj' 'Żółw Ωμέγα 図形.obj' 'x\\"y.obj' '')
wine "$work/katalog-tool.exe" "${args[@]}" >"$work/out" 2>"$work/err"
status=$?
printf '[%s]\n' "${args[@]}" >"$work/expected"
failed=0
[ "$status" = 7 ] || { echo "exit status $status, not the drawing half's 7"; failed=1; }
cmp -s "$work/expected" "$work/out" || { echo "the drawing half got other arguments:"; diff "$work/expected" "$work/out"; failed=1; }
[ -s "$work/err" ] && { echo "stderr:"; cat "$work/err"; }
exit $failed
