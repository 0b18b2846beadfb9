# Sourced by the Wine tests that show windows. start_virtual_display WORK_FOLDER SIZE starts an
# Xvfb display of SIZE (WIDTHxHEIGHTxDEPTH), leaves its process id in $xvfb for the caller to kill,
# points DISPLAY at it, and leaves Qt to its windows platform. Wine's desktop process, started
# without a display, starts again with this one.
start_virtual_display() {
    local work=$1 size=$2
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "$size" -nolisten tcp 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "no virtual display"; return 1; }
    export DISPLAY=:$(cat "$work/display")
    unset QT_QPA_PLATFORM
    wineserver -k 2>/dev/null
    wineserver -w
}
