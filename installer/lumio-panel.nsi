; The Lumio Panel installer: tarvo.exe and edgewatch.dll into Program Files\Lumio Panel (the
; 32-bit folder on 64-bit Windows), a Start-menu shortcut, the uninstall entry and, as chosen,
; the autostart value that the panel itself writes. Built by scripts/package:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0.3 -DSTAGE=DIR -DOUTFILE=FILE lumio-panel.nsi
;
; STAGE holds tarvo.exe, edgewatch.dll, readme-ru.txt, readme-en.txt and uninstall.exe
; (UninstallLauncher.cpp).
; Command line of the setup file: /S silent, /AUTOSTART=0 or 1 (default: on for a first install,
; else as it was), /D=FOLDER the target folder (last, unquoted).
; Command line of uninstall.exe: /S silent; it then keeps the settings. It returns when the
; uninstall is done, with its exit code: it runs this script's uninstaller, uninstall.bin, from
; a copy in the temporary folder and waits for it.

!ifndef VERSION | STAGE | OUTFILE
  !error "VERSION, STAGE and OUTFILE must be defined"
!endif

Unicode true
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define PRODUCT "Lumio Panel"
!define PUBLISHER "Norvane Programs"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LumioPanel"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_WORKER "uninstall.bin"
; The panel's own registry keys, under HKEY_CURRENT_USER.
!define SETTINGS_PARENT_KEY "Software\Norvane Programs"
!define SETTINGS_KEY "${SETTINGS_PARENT_KEY}\LumioPanel"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinVer.nsh
!include nsDialogs.nsh
!include WinMessages.nsh

!define MUI_ICON "../tarvo/res/gear.ico"
!define MUI_UNICON "../tarvo/res/gear.ico"
!define MUI_ABORTWARNING

!include "panel.nsh"
!include "autostart.nsh"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
Page custom AutoStartPage AutoStartPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RunPanel)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartPanel
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(GuideFile)"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ShowGuide)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_REBOOTLATER_DEFAULT
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language serves every system language that has no pages of its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!include "texts.nsh"

; Like tarvo.exe's, the setup's version resource names no copyright holder.
!pragma warning disable 9100
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
!macro VERSION_STRINGS LANGUAGE DESCRIPTION
  VIAddVersionKey /LANG=${LANGUAGE} "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANGUAGE} "OriginalFilename" "lumio-panel-${VERSION}-setup.exe"
  VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
!macroend
!insertmacro VERSION_STRINGS ${LANG_ENGLISH} "${PRODUCT} Setup"
!insertmacro VERSION_STRINGS ${LANG_RUSSIAN} "Установка ${PRODUCT}"

Function .onInit
  ${IfNot} ${AtLeastWin7}
    MessageBox MB_OK|MB_ICONSTOP "$(NeedsWindows7)" /SD IDOK
    Abort
  ${EndIf}
  Call InitAutoStart
FunctionEnd

Section
  Call EndRunningPanel
  SetOutPath "$INSTDIR"
  Push "$INSTDIR\tarvo.exe"
  Call ClearForReplace
  Push "$INSTDIR\edgewatch.dll"
  Call ClearForReplace
  File "${STAGE}/tarvo.exe"
  File "${STAGE}/edgewatch.dll"
  File "${STAGE}/readme-ru.txt"
  File "${STAGE}/readme-en.txt"
  File "${STAGE}/${UNINSTALLER}"
  WriteUninstaller "$INSTDIR\${UNINSTALL_WORKER}"

  SetShellVarContext all
  ; No working folder: the panel and the programs it starts choose their own.
  CreateShortcut /NoWorkingDir "${SHORTCUT}" "$INSTDIR\tarvo.exe" "" "$INSTDIR\tarvo.exe" 0 \
      SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\tarvo.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"

  Call ApplyAutoStart
  ; An interactive run offers it on the finish page.
  ${If} ${Silent}
  ${AndIf} $PanelWasRunning = 1
    Call StartPanel
  ${EndIf}
SectionEnd

Section Uninstall
  Call un.EndRunningPanel
  Push "$INSTDIR\tarvo.exe"
  Call un.RemoveFile
  Push "$INSTDIR\edgewatch.dll"
  Call un.RemoveFile
  Delete "$INSTDIR\readme-ru.txt"
  Delete "$INSTDIR\readme-en.txt"
  Delete "$INSTDIR\${UNINSTALL_WORKER}"
  ; uninstall.exe waits for this uninstaller to end.
  Delete "$INSTDIR\${UNINSTALLER}"
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    Push "$INSTDIR\${UNINSTALLER}"
    Call un.PutAsideInUse
  ${EndIf}
  RMDir /REBOOTOK "$INSTDIR"

  SetShellVarContext all
  Delete "${SHORTCUT}"
  Call un.RemoveOwnRunValue
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  MessageBox MB_YESNO|MB_ICONQUESTION "$(RemoveSettings)" /SD IDNO IDNO settings_kept
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT_KEY}"
  settings_kept:
SectionEnd

