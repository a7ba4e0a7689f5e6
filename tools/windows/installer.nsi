; The Windows installer, made on Debian by NSIS's makensis (tools/windows/installer.sh gives
; VERSION, STAGE, FILES and OUTFILE). NSIS rather than an MSI through wixl: its installer
; and uninstaller are programs of our own, so the uninstaller can tell the player that the
; records stay, it installs per user without asking for an administrator, and /S is silent.
; 64-bit like the game, so that it runs where the game runs (Wine without its 32-bit half too).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "ORVANDEL"
!define PUBLISHER "Kesbar Lantern Works"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The user's own programs folder; a version installed before is upgraded where it lies.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!define MUI_ICON "${STAGE}/graphics/icon/orvandel.ico"
!define MUI_UNICON "${STAGE}/graphics/icon/orvandel.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvandel.exe"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(records_stay)"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language when it is one of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
LangString records_stay ${LANG_ENGLISH} "ORVANDEL will be removed from this computer. Your records and settings stay in %APPDATA%\orvandel; delete that folder yourself to start afresh."
LangString records_stay ${LANG_JAPANESE} "ORVANDEL をこのコンピューターから削除します。記録と設定は %APPDATA%\orvandel に残ります。最初からやり直すときは、そのフォルダーを削除してください。"
LangString records_kept ${LANG_ENGLISH} "Your records and settings stay in %APPDATA%\orvandel."
LangString records_kept ${LANG_JAPANESE} "記録と設定は %APPDATA%\orvandel に残ります。"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "ORVANDEL"
  ; An older version is removed first by its own uninstaller, in place and silently, so
  ; nothing it shipped and this one does not stays; the records are not its to touch.
  IfFileExists "$INSTDIR\uninstall.exe" 0 +2
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in its own folder, with its icon.
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orvandel.exe" "" "$INSTDIR\orvandel.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvandel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Only what the installer put there: a folder the player chose may hold other things.
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DetailPrint "$(records_kept)"
SectionEnd
