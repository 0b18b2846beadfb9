#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that neither Windows ships itself nor lies beside the
# program: what the zip holds must run on a bare Windows. The DLLs found beside it are checked the
# same way, down to Windows' own. katalog-tool's front, which loads no Qt, must import Windows'
# DLLs only: --alone.
# Usage: own_dlls_only.sh [--alone] PROGRAM.exe...
set -euo pipefail
alone=0
if [ "${1:-}" = --alone ]; then alone=1; shift; fi

windows_own() {
    case ${1,,} in
        kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | ntdll.dll | gdi32.dll | \
        comdlg32.dll | ole32.dll | oleaut32.dll | imm32.dll | winmm.dll | version.dll | ws2_32.dll | \
        uxtheme.dll | dwmapi.dll | shlwapi.dll | userenv.dll | netapi32.dll | mpr.dll | authz.dll | \
        setupapi.dll | d3d9.dll | d3d11.dll | dxgi.dll | dwrite.dll | opengl32.dll | wtsapi32.dll | \
        crypt32.dll | bcrypt.dll | comctl32.dll | shcore.dll | api-ms-win-*.dll) return 0 ;;
    esac
    return 1
}

status=0
declare -A checked
check() {
    local file=$1 imports dll
    [ -z "${checked[$file]:-}" ] || return 0
    checked[$file]=1
    imports=$(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    [ -n "$imports" ] || { echo "no imports read from $file" >&2; status=1; return 0; }
    echo "$(basename "$file") imports:" $imports
    for dll in $imports; do
        windows_own "$dll" && continue
        local beside
        beside=$(find "$(dirname "$file")" -maxdepth 1 -iname "$dll" | head -1)
        if [ "$alone" = 0 ] && [ -n "$beside" ]; then
            check "$beside"
        else
            echo "$(basename "$file") imports $dll, which Windows does not ship, and nothing beside it is" >&2
            status=1
        fi
    done
}
for program in "$@"; do check "$program"; done
exit $status
