; Ending a running panel and deleting its files, for the installer and the uninstaller.

!define PANEL_CLASS "TMainFrm"
!define PANEL_TITLE "LumioPanel"
!include Win\WinNT.nsh
!include Win\WinError.nsh
!define SMTO_ABORTIFHUNG 2
!define MOVEFILE_DELAY_UNTIL_REBOOT 4
; After the panel has ended, edgewatch.dll stays mapped in every process its hook reached until
; that process handles its next message; until then the file cannot be deleted.
!define DELETE_ATTEMPTS 20
!define DELETE_PAUSE_MS 500

; 1 once EndRunningPanel has ended a panel: the installer starts the new one when it is done.
Var PanelWasRunning

!macro PANEL_FUNCTIONS un
; Closes every running panel as its "Выход" does (it saves its settings on the way) and waits for
; its process to end. Aborts when a panel stays and the user does not retry.
Function ${un}EndRunningPanel
  Push $0
  Push $1
  Push $2
  ${Do}
    FindWindow $0 "${PANEL_CLASS}" "${PANEL_TITLE}"
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    DetailPrint "$(EndingPanel)"
    StrCpy $PanelWasRunning 1
    System::Call "user32::GetWindowThreadProcessId(p r0, *i 0 r1) i"
    System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${If} $2 <> 0
      System::Call "kernel32::WaitForSingleObject(p r2, i 15000) i"
      System::Call "kernel32::CloseHandle(p r2)"
    ${EndIf}
    FindWindow $1 "${PANEL_CLASS}" "${PANEL_TITLE}"
    ${If} $1 = $0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PanelStillRunning)" /SD IDCANCEL IDRETRY +2
        Abort "$(PanelStillRunning)"
    ${EndIf}
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Deletes the file named on the stack, retrying for a bounded time; leaves 1 on the stack when
; the file is gone, else 0.
Function ${un}DeleteRetrying
  Exch $0
  Push $1
  Push $2
  StrCpy $1 0
  ${Do}
    Delete "$0"
    ${IfNot} ${FileExists} "$0"
      StrCpy $0 1
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 >= ${DELETE_ATTEMPTS}
      StrCpy $0 0
      ${Break}
    ${EndIf}
    ; A message for every top-level window makes the processes that still map the hook library
    ; let it go.
    System::Call "user32::SendMessageTimeoutW(p ${HWND_BROADCAST}, i ${WM_NULL}, p 0, p 0, \
        i ${SMTO_ABORTIFHUNG}, i 100, *p .r2) p"
    Sleep ${DELETE_PAUSE_MS}
  ${Loop}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Moves the file named first on the stack, which stays in use, under a new name into the folder
; named second (a loaded library, like a running program, can be renamed) and deletes it there,
; or when it is still in use there schedules its deletion at the next restart without a word: it
; is out of the way, and nothing waits for that restart. Leaves 1 on the stack when the file is
; out of its place, else 0.
Function ${un}MoveAside
  Exch $0
  Exch
  Exch $1
  Push $2
  GetTempFileName $2 "$1"
  Delete "$2"
  ClearErrors
  Rename "$0" "$2"
  ${If} ${Errors}
    StrCpy $0 0
  ${Else}
    Delete "$2"
    ${If} ${FileExists} "$2"
      System::Call "kernel32::MoveFileExW(w r2, p 0, i ${MOVEFILE_DELAY_UNTIL_REBOOT}) i"
    ${EndIf}
    StrCpy $0 1
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro PANEL_FUNCTIONS ""
!insertmacro PANEL_FUNCTIONS "un."

; Makes way for a new copy of the file named on the stack: deletes it, or when it stays in use
; moves it into the temporary folder, or, on another volume, aside in the installation folder
; (MoveAside). Aborts when none of it works and the user does not retry.
Function ClearForReplace
  Exch $0
  Push $1
  ${Do}
    Push "$0"
    Call DeleteRetrying
    Pop $1
    ${If} $1 = 0
      Push "$TEMP"
      Push "$0"
      Call MoveAside
      Pop $1
    ${EndIf}
    ${If} $1 = 0
      Push "$INSTDIR"
      Push "$0"
      Call MoveAside
      Pop $1
    ${EndIf}
    ${If} $1 = 1
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(FileInUse)" /SD IDCANCEL IDRETRY +2
      Abort "$(FileInUse)"
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd

; Deletes the installed file named on the stack, waiting a while for it to be let go; one that
; stays in use is put out of the way (un.PutAsideInUse).
Function un.RemoveFile
  Exch $0
  Push $1
  Push "$0"
  Call un.DeleteRetrying
  Pop $1
  ${If} $1 = 0
    Push "$0"
    Call un.PutAsideInUse
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; The installed file named on the stack is in use: it is moved into the temporary folder, so
; that the installation folder goes now, and deleted from there, at the next restart if need be.
; Only a file that cannot be moved stays in place until the restart, and that is said (a silent
; run says so by its exit code).
Function un.PutAsideInUse
  Exch $0
  Push $1
  Push "$TEMP"
  Push "$0"
  Call un.MoveAside
  Pop $1
  ${If} $1 = 0
    Delete /REBOOTOK "$0"
    ${If} ${FileExists} "$0"
      DetailPrint "$(FileAtRestart)"
      MessageBox MB_OK|MB_ICONINFORMATION "$(FileAtRestart)" /SD IDOK
      SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; Starts the installed panel (the finish page's choice, and after a silent upgrade over a running
; one).
Function StartPanel
  Exec '"$INSTDIR\tarvo.exe"'
FunctionEnd
