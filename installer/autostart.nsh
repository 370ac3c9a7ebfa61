; Autostart: the Run value that the panel itself writes, "LumioPanel" under HKEY_LOCAL_MACHINE
; with the program's path in quotes. A 32-bit setup, like the 32-bit panel, sees the Run key of
; 32-bit programs (WOW6432Node on 64-bit Windows).

!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "LumioPanel"

Var AutoStart     ; 1 when the installed panel is to start with Windows
Var AutoStartBox

!macro RUN_VALUE_FUNCTION un
; Leaves 1 on the stack when the Run value names the program whose path is on the stack, bare
; or quoted, letter case aside (as the panel reads it), else 0.
Function ${un}RunValueNames
  Exch $0
  Push $1
  ReadRegStr $1 HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $1 == '"$0"'
  ${OrIf} $1 == "$0"
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro RUN_VALUE_FUNCTION ""
!insertmacro RUN_VALUE_FUNCTION "un."

; /AUTOSTART=0 or 1 decides. Without it a first install starts with Windows, as the panel's own
; first start does, and a re-install keeps what the installed panel does.
Function InitAutoStart
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AUTOSTART=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "0"
    ${OrIf} $1 == "1"
      StrCpy $AutoStart $1
      Return
    ${EndIf}
    MessageBox MB_OK|MB_ICONSTOP "$(BadAutoStartOption)" /SD IDOK
    Abort
  ${EndIf}
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayName"
  ${If} $1 == ""
    StrCpy $AutoStart 1
  ${Else}
    Push "$INSTDIR\tarvo.exe"
    Call RunValueNames
    Pop $AutoStart
  ${EndIf}
FunctionEnd

Function AutoStartPage
  !insertmacro MUI_HEADER_TEXT "$(AutoStartTitle)" "$(AutoStartSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 48u "$(AutoStartExplained)"
  Pop $0
  ${NSD_CreateCheckbox} 0 56u 100% 12u "$(AutoStartCheckBox)"
  Pop $AutoStartBox
  ${If} $AutoStart = 1
    ${NSD_Check} $AutoStartBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function AutoStartPageLeave
  ${NSD_GetState} $AutoStartBox $AutoStart
FunctionEnd

; Writes or removes the Run value. With autostart off and no settings of the panel yet, it also
; stores AutoStart 0 for this user: without a settings key the panel's first start takes
; autostart as on and, run as administrator, writes the Run value at its first save.
Function ApplyAutoStart
  ${If} $AutoStart = 1
    WriteRegStr HKLM "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\tarvo.exe"'
    Return
  ${EndIf}
  Push "$INSTDIR\tarvo.exe"
  Call RunValueNames
  Pop $0
  ${If} $0 = 1
    DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  ClearErrors
  EnumRegValue $0 HKCU "${SETTINGS_KEY}\1.0" 0
  ${If} ${Errors}
    WriteRegDWORD HKCU "${SETTINGS_KEY}\1.0" "AutoStart" 0
  ${EndIf}
FunctionEnd

; Removes the Run value when it names the installed panel; one naming another copy stays.
Function un.RemoveOwnRunValue
  Push "$INSTDIR\tarvo.exe"
  Call un.RunValueNames
  Pop $0
  ${If} $0 = 1
    DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
FunctionEnd
