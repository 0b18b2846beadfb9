#!/usr/bin/env bash
# Fails when the Windows program imports a DLL that Windows does not ship itself: the C++ runtime,
# libgcc and winpthread must be linked in, so that the program runs alone.
# Usage: own_dlls_only.sh PROGRAM.exe
set -euo pipefail
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p')
[ -n "$imports" ] || { echo "no imports read from $1" >&2; exit 1; }
echo "$1 imports:" $imports
status=0
for dll in $imports; do
    case ${dll,,} in
        kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | ntdll.dll) ;;
        *) echo "imports $dll, which Windows does not ship" >&2; status=1 ;;
    esac
done
exit $status
