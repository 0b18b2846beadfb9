#!/usr/bin/env bash
# Runs katalog-tool.exe under Wine and the Linux build on one table of files and compares what
# they print on standard output and standard error, and their exit status.
# Usage: same_as_linux.sh LINUX_TOOL WINDOWS_TOOL SOURCE_DIR  (WINEPREFIX set by the caller)
set -uo pipefail
linux=$1 windows=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The table: CR LF and Ctrl-Z, faults, and names in Polish, in Greek and in Japanese (outside
# every ANSI code page but the Japanese one).
mkdir table
cp "$source/catalogue/semafor.obj" "$source/tests/data/semafor_crlf.obj" table/
printf 'caption Żółw\r\nline 0 0 1 1 1 0 0\r\nline 0 0 x\r\n' >'table/żółw.obj'
printf 'line 0 0 1 1 1 0 0\n\x1aline x\n' >'table/Ωμέγα.obj'
printf 'circle 0 0 1 0.2 red blue 1\r\nline 0 0 1 1 1 0 0 \x1a tail\r\npolygon 2 0 0\n' >'table/図形.obj'
printf 'colored\nline 0 0 1 1 1 0 0\nline 1,5 $FF 2 2 1 red 0\nmonochrome\nline 1 1\n' >table/Variants.OBJ
printf 'caption a\r\rb\r\nline 1 2 3 4 5 6 7\r\n' >table/cr.obj
mkdir other
cp table/*.obj table/*.OBJ other/
printf 'circle 0 0 2 0.2 red blue 1\r\n' >>other/semafor.obj
rm other/cr.obj
printf 'line 0 0 1 1 1 0 0\n' >other/new.obj

# Standard input with CR LF and a Ctrl-Z that ends the file: 7 bytes in text mode became 3.
printf 'line 0 0 1 1 1 0 0\r\nline 1 1 2 2 1 0 0\r\n\x1a\r\nline x\r\n' >stdin.obj
printf 'a\r\n\x1ab' >seven.obj

failures=0
runs=0
# Compares one command line; `<FILE` as the last word feeds FILE to standard input.
same() {
    local input=/dev/null
    local args=("$@")
    if [[ ${args[-1]} == \<* ]]; then
        input=${args[-1]#<}
        unset 'args[-1]'
    fi
    "$linux" "${args[@]}" <"$input" >linux.out 2>linux.err
    local linux_status=$?
    wine "$windows" "${args[@]}" <"$input" >windows.out 2>windows.err
    local windows_status=$?
    runs=$((runs + 1))
    if [ "$linux_status" != "$windows_status" ] || ! cmp -s linux.out windows.out || ! cmp -s linux.err windows.err; then
        failures=$((failures + 1))
        echo "DIFFERENT: katalog-tool ${args[*]} (exit $linux_status on Linux, $windows_status on Windows)"
        diff linux.out windows.out | head -20
        diff linux.err windows.err | head -20
    fi
}

same check table
same check --color table
same check --mono table/Ωμέγα.obj 'table/図形.obj' table/missing.obj
same check - <stdin.obj
same check table other
for f in table/*; do
    same dump "$f"
    same dump --text "$f"
done
same dump --color 'table/żółw.obj'
same dump --color table/Variants.OBJ
same dump - <stdin.obj
same dump --text - <stdin.obj
same dump --text - <seven.obj
same dump table
same diff table/semafor.obj other/semafor.obj
same diff --color 'table/żółw.obj' 'other/żółw.obj'
same diff table other
same diff - table/cr.obj <stdin.obj
same diff table table/cr.obj
same check
same dump

# Windows spells paths its own way, and check prints them as they were typed.
wine "$windows" check 'table\żółw.obj' "Z:$(pwd | tr / '\\')\\table" >typed.out
runs=$((runs + 1))
for expected in 'table\żółw.obj:3:' "Z:$(pwd | tr / '\\')\\table\\żółw.obj:3:"; do
    grep -qF "$expected" typed.out || { failures=$((failures + 1)); echo "not printed as typed: $expected"; cat typed.out; }
done

# A name that is no UTF-8 cannot exist on Windows: show what Wine makes of it, compare nothing.
mkdir bytes
printf 'line 0 0 x\n' >"bytes/$(printf 'sygna\xb3').obj"
echo "Wine lists a name that is no UTF-8 as:"
wine "$windows" check bytes
runs=$((runs + 1))

echo "$runs runs of katalog-tool.exe, $failures different from Linux"
[ "$failures" = 0 ]
