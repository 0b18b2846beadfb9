#!/usr/bin/env bash
# Runs the commands that draw (render, its export, sheet, diff -o) under Wine and in the Linux
# build on one table of files, and compares what they write byte for byte: PNG and SVG alike, and
# what they print and their exit status. Wine starts once per command line, so each line draws many
# files.
# Usage: same_drawings_as_linux.sh LINUX_TOOL WINDOWS_TOOL SOURCE_DIR Objects|Folders
# (WINEPREFIX set by the caller)
set -uo pipefail
linux=$1 windows=$2 source=$3 part=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The table: the sample catalogue, and hard cases beside it.
mkdir table
cp "$source"/catalogue/*.obj table/
# Far geometry: ends far outside the surface, at the edge of single precision, and on its edge.
printf 'caption Daleko\nline -3.4028235e38 -3.4028235e38 3.4028235e38 3.4028235e38 1 black 0\nline -1e7 3 1e7 3 1 red 0\ncircle 1e6 1e6 1e6 1 black blue 0\npolygon 3 -1e9 0 1e9 0 0 1e9 1 black green 2\n' >table/far.obj
# Wide pens, round and square ends, a pen wider than the surface.
printf 'caption Szerokie pióra\nline -5 0 5 0 40 black 0\nline 0 -5 0 5 3.5 red 1\nline -8 -8 8 8 700 gray 0\ncircle 0 0 3 25 red white 1\npolygon 4 -2 -2 2 -2 2 2 -2 2 12 blue yellow 2\n' >table/wide.obj
# Hostile captions: markup, quotes, a CR inside, a Ctrl-Z after the last line, letters of
# several scripts, and CR LF line ends.
printf 'caption <svg onload="x">&amp; \x27a\x27 ]]> Żółw Ωμέγα 図形\r\nline 0 0 5 5 1 red 0\r\ncolored\r\ncaption a\rb <b>\r\nline 0 5 5 0 2 blue 0\r\n\x1a' >table/hostile.obj
printf 'caption Łódź\nline 0 0 1 1 1 0 0\nline 0 0 x\n' >'table/żółw.obj'
printf 'caption Ωμέγα\ncircle 0 0 2 0.2 red blue 1\n' >'table/Ωμέγα.obj'
printf 'caption 図形\r\npolygon 3 0 0 4 0 2 3 0.5 black red 0\r\n' >'table/図形.obj'
# The second version for diff: one file changed, one gone, one new.
mkdir other
cp table/*.obj other/
printf 'circle 0 0 2 0.2 red blue 1\n' >>other/semafor.obj
rm other/far.obj
printf 'caption Nowy\nline 0 0 3 3 1 green 0\n' >other/nowy.obj

failures=0
runs=0
# Runs one command line in two fresh folders, linux/ and windows/, and compares all they hold.
same() {
    rm -rf linux windows
    mkdir linux windows
    (cd linux && "$linux" "$@" >../linux.out 2>../linux.err)
    local linux_status=$?
    (cd windows && wine "$windows" "$@" >../windows.out 2>../windows.err)
    local windows_status=$?
    runs=$((runs + 1))
    local written
    written=$(find linux -type f | wc -l)
    if [ "$linux_status" != "$windows_status" ] || ! cmp -s linux.out windows.out ||
        ! cmp -s linux.err windows.err || ! diff -r linux windows >/dev/null; then
        failures=$((failures + 1))
        echo "DIFFERENT: katalog-tool $* (exit $linux_status on Linux, $windows_status on Windows)"
        diff linux.out windows.out | head -10
        diff linux.err windows.err | head -10
        diff -rq linux windows | head -10
        # Files that turn up only now were written after the program had already ended.
        sleep 3
        echo "a moment later, windows/ holds: $(cd windows && find . -type f | sort | tr '\n' ' ')"
    elif [ "$written" = 0 ]; then
        failures=$((failures + 1))
        echo "NOTHING WRITTEN: katalog-tool $* (exit $linux_status)"
        cat linux.err
    fi
}

case $part in
Objects)
# Every file of the table as PNG and as SVG, at the default view and then at every layout of the
# guides and twice the scale.
same render --out-dir out ../table
same render --format svg --out-dir out ../table
same render --color --format svg --out-dir out ../table
for tracks in 0 1 2 3 4 5 6 7; do
    same render --tracks "$tracks" --out-dir out ../table
done
same render --scale 2 --out-dir out ../table
same render --scale 2 --tracks 7 --format svg --out-dir out ../table
for file in hostile.obj 'żółw.obj' '図形.obj'; do
    same render --color -o "${file%.obj}.svg" "../table/$file"
    same render -o "${file%.obj}.png" "../table/$file"
done
# One object against another.
same diff --tracks 2 --scale 2 -o one.png ../table/semafor.obj ../other/semafor.obj
same diff --color -o one.svg ../table/semafor.obj ../other/semafor.obj
;;
Folders)
# Sheets and folder diffs, with their labels.
same sheet -o sheet.png ../table
same sheet --color -o sheet.svg ../table
same sheet --columns 2 --rows 2 --cell 120 -o page.png ../table
same diff -o diff.png ../table ../other
same diff --color -o diff.svg ../table ../other
;;
*)
    echo "no such part: $part" >&2
    exit 2
    ;;
esac

echo "$runs command lines drawn by katalog-tool.exe, $failures different from Linux"
[ "$failures" = 0 ]
