#!/usr/bin/env bash
# The installer, as a user without administrator rights runs it: silently (/S) under Wine in a
# user profile of its own. The installed programs run (the tool draws through its half); the
# Start-menu entry, the Apps entry and the PATH entry are made; the uninstaller, silent too, takes
# away every file and folder the installer made, its registry entries and its PATH entry, and
# leaves the user's other PATH entries alone.
# Usage: installer_under_wine.sh SETUP.exe SOURCE_DIR  (WINEPREFIX set by the caller)
set -uo pipefail
setup=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
unix() { winepath -u "$1" 2>/dev/null; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\katalog'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\mine;C:\other' /f >/dev/null
profile=$(unix "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
folder=$profile/Programs/katalog
rm -rf "$folder"
# The folder of per-user programs, which Windows has once any such program was installed; the
# uninstaller leaves it, as it leaves every folder it did not make for itself.
mkdir -p "$(dirname "$folder")"
before=$(find "$(dirname "$profile")" -print | LC_ALL=C sort)

wine "$setup" /S || fail "the installer exits with $?"
[ -f "$folder/katalog.exe" ] || { fail "nothing installed in $folder"; exit 1; }
printed=$(wine "$folder/katalog-tool.exe" --version | tr -d '\r')
[[ $printed == "katalog-tool "* ]] || fail "the installed katalog-tool prints '$printed'"
(cd "$work" && wine "$folder/katalog-tool.exe" render -o semafor.png "$folder/catalogue/semafor.obj") ||
    fail "the installed katalog-tool cannot render"
[ -s "$work/semafor.png" ] || fail "the installed katalog-tool wrote no picture"
path=$(wine reg query 'HKCU\Environment' /v Path | tr -d '\r' | sed -n 's/.*REG_EXPAND_SZ *//p')
[[ $path == 'C:\mine;C:\other;'*'\Programs\katalog' ]] || fail "PATH after installing: $path"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no entry in Apps"
find "$(dirname "$profile")" -name 'Katalog obiektów.lnk' | grep -q . || fail "no Start-menu entry"

# The uninstaller copies itself away and returns at once: wait for the folder to go.
wine "$folder/uninstall.exe" /S || fail "the uninstaller exits with $?"
for _ in $(seq 60); do [ -e "$folder" ] || break; sleep 1; done
after=$(find "$(dirname "$profile")" -print | LC_ALL=C sort)
if [ "$before" != "$after" ]; then
    fail "the uninstaller left these behind or took these away:"
    diff <(echo "$before") <(echo "$after")
fi
path=$(wine reg query 'HKCU\Environment' /v Path | tr -d '\r' | sed -n 's/.*REG_EXPAND_SZ *//p')
[ "$path" = 'C:\mine;C:\other' ] || fail "PATH after uninstalling: $path"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the Apps entry is still there"

echo "installer under Wine: $failures failures"
[ "$failures" = 0 ]
