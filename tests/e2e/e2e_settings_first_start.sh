# A first start with nothing stored, ended with "Выход": the settings key then holds the twelve
# defaults, the order's subkey exists and the machine-wide Run value starts this very program,
# its path in double quotes.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'

# reg_query KEY [ARGS...]: wine's reg query with the carriage returns dropped.
reg_query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }

# has_line PATTERN TEXT: a line of the text matches the (extended regex) pattern.
has_line() { grep -Eq -- "$1" <<<"$2" || { note "no line like '$1' in:"; note "$2"; return 1; }; }

end_by_menu() {
    probe -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 >/dev/null || return 1
    click 1000 15 3                          # right click on the bar, clear of the title
    wait_for 10 menu_open || { note "no popup menu opened"; return 1; }
    choose_menu_item 4                       # Настройка, Перестроить..., О программе..., Выход
}

check "nothing is stored before the first start" \
    bash -c "! wine reg query '$SETTINGS_KEY' >/dev/null 2>&1"

start_panel
check "\"Выход\" is chosen" end_by_menu
wait_exit "$PANEL_PID" 20 || true
expect_eq "the panel exits with code 0" 0 "$EXIT_CODE"

settings=$(reg_query "$SETTINGS_KEY")
for value in "Animated REG_DWORD 0x1" "FlatBtns REG_DWORD 0x1" "HintBtn REG_DWORD 0x0" \
             "DescHint REG_DWORD 0x0" "AutoStart REG_DWORD 0x1" "AutoHide REG_DWORD 0x1" \
             "AnimateSpeed REG_DWORD 0x8" "HintDelay REG_DWORD 0x64" \
             "AutoHideDelay REG_DWORD 0x7d0" "BtnAlign REG_DWORD 0x0" "LeftBtn REG_DWORD 0x0" \
             "LnkDir REG_SZ" "HotKey REG_DWORD 0x64c" "AllMonitors REG_DWORD 0x1" \
             "NotOverFullScreen REG_DWORD 0x1" "RevealDelay REG_DWORD 0x0" \
             "KeepUnderPointer REG_DWORD 0x1"; do
    read -r name type data <<<"$value"
    check "the settings key holds $value" \
        has_line "^ +$name +$type +${data:-}\$" "$settings"
done
expect_eq "it holds nothing else" 17 "$(grep -Ec '^ +[A-Za-z]+ +REG_' <<<"$settings")"
check "the \"Buttons\" subkey exists" has_line '\\Buttons$' "$(reg_query "$SETTINGS_KEY" /s)"

program=$(winepath -w "$LUMIO_BIN/tarvo.exe" 2>/dev/null)
run=$(reg_query "$RUN_KEY" /v LumioPanel)
expected_run=$(printf '%s' "\"$program\"" | sed 's/[][\\.*^$]/\\&/g')
check "the Run value is the program's path in double quotes" \
    has_line "^ +LumioPanel +REG_SZ +$expected_run\$" "$run"
