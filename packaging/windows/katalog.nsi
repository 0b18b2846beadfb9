; The installer of katalog for Windows: per user, no administrator rights. It installs the files of
; the zip, a Start-menu entry, an uninstaller listed in Apps, and its folder on the user's PATH
; so that katalog-tool runs in a console. The uninstaller removes exactly what was installed.
;
; make_package.sh runs it: makensis -DVERSION=... -DSTAGE=folder -DOUTFILE=setup.exe
;   -DICON=katalog.ico -DSIZE_KB=... -DINSTALL_LIST=files.nsh -DUNINSTALL_LIST=unfiles.nsh katalog.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "LogicLib.nsh"
!include "StrFunc.nsh"
!include "WinMessages.nsh"

!define APP_NAME "Katalog obiektów"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\katalog"
!define ENVIRONMENT_KEY "Environment"

${StrStr}
${UnStrRep}

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\katalog"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "katalog"
VIAddVersionKey /LANG=0 "FileDescription" "katalog ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "the katalog developers, MIT licence"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Whether the value named on the stack exists under HKCU\Environment: $R0 is 1 or 0. ReadRegStr
; cannot tell a missing value from one too long for it.
Function EnvironmentValueExists
  Exch $R1
  Push $R2
  Push $R3
  StrCpy $R0 0
  StrCpy $R2 0
  ${Do}
    EnumRegValue $R3 HKCU "${ENVIRONMENT_KEY}" $R2
    ${If} $R3 == ""
      ${Break}
    ${EndIf}
    ${If} $R3 == $R1
      StrCpy $R0 1
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; Appends the install folder to the user's PATH, unless it is there already, and notes that it did.
; A PATH too long for the installer to read is left alone, and the README says what to add.
Function AddToPath
  Push "Path"
  Call EnvironmentValueExists
  ClearErrors
  ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
  ${If} $R0 == 0
    StrCpy $0 "$INSTDIR"
  ${ElseIf} ${Errors}
    DetailPrint "PATH is too long to change here; add $INSTDIR to it yourself."
    Return
  ${Else}
    ${StrStr} $1 ";$0;" ";$INSTDIR;"
    ${If} $1 != ""
      Return
    ${EndIf}
    StrLen $1 "$0;$INSTDIR"
    ${If} $1 >= ${NSIS_MAX_STRLEN}
      DetailPrint "PATH is too long to change here; add $INSTDIR to it yourself."
      Return
    ${EndIf}
    ${If} $0 == ""
      StrCpy $0 "$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$0"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

; Takes the install folder out of the user's PATH again, if the installer put it there.
Function un.RemoveFromPath
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 != 1
    Return
  ${EndIf}
  ClearErrors
  ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
  ${If} ${Errors}
    Return
  ${EndIf}
  ${UnStrRep} $0 ";$0;" ";$INSTDIR;" ";"
  ; The separators added above, and any the entry leaves at an end.
  ${Do}
    StrCpy $1 $0 1
    ${If} $1 != ";"
      ${Break}
    ${EndIf}
    StrCpy $0 $0 "" 1
  ${Loop}
  ${Do}
    StrCpy $1 $0 "" -1
    ${If} $1 != ";"
      ${Break}
    ${EndIf}
    StrCpy $0 $0 -1
  ${Loop}
  ${If} $0 == ""
    DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
  ${Else}
    WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$0"
  ${EndIf}
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Section
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\katalog.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the katalog developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\katalog.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  Call AddToPath
SectionEnd

Section "Uninstall"
  Call un.RemoveFromPath
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
