# Ending a run: the menu command "Выход" and a close both end the process with exit code 0,
# and the window goes with it.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

end_by_menu() {
    probe -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 >/dev/null || return 1
    click 1000 15 3                          # right click on the bar, clear of the title
    wait_for 10 menu_open || { note "no popup menu opened"; return 1; }
    note "screenshot of the menu: $(screenshot menu)"   # its captions cannot be read under Wine
    choose_menu_item 4                       # Настройка, Перестроить..., О программе..., Выход
}

end_by_close() { probe -c TMainFrm close LumioPanel; }

set_setting AutoHide 0   # the bar stays in view while the menu is used

for way in menu close; do
    start_panel
    check "$way: the command is given" "end_by_$way"
    wait_exit "$PANEL_PID" 20 || true
    expect_eq "$way: the process exits with code 0" 0 "$EXIT_CODE"
    check "$way: no panel window is left" no_panel_window
done
