# A shortcut deleted after the build is clicked, and while its failure message is up the panel
# gets WM_CLOSE (what taskkill sends): the panel ends with exit code 0 and the stored order is
# the whole order it had, separator included.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

recorder=$(winepath -w "$LUMIO_BIN/startrecorder.exe" | tr -d '\r')
probe_exe=$(winepath -w "$LUMIO_BIN/probe.exe" | tr -d '\r')
make_links() {
    icon=$(make_icon red.ico 255 0 0) &&
        make_link One "$recorder" "" "" "$icon" &&
        make_link Two "$probe_exe" "" "" "$icon"
}
store_settings() { use_link_folder && store_order "$recorder" - "$probe_exe"; }
require "the shortcuts are written" make_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0

before=$(stored_order)
expect_eq "the stored order to begin with" \
    "$(printf '%s\n' "1=$recorder" "2=<Разделитель>" "3=$probe_exe")" "$before"

start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
# Slot 1 holds One, the first of the stored order. It is deleted while its button is held: the
# bar follows its folder, but not under a held button.
xdotool mousemove $(($(slot_x 1) + 11)) $((BUTTON_Y + 11)) mousedown 1
rm -f "$LINK_DIR/One.lnk"
sleep 1
xdotool mouseup 1
message_up() { probe -c '#32770' windows | grep -qF "text=Не удалось запустить $LINK_DIR_WIN\\One.lnk."; }
require "the failure message is up" wait_for 10 message_up
check "WM_CLOSE is posted to the panel" probe_ok -c TMainFrm close LumioPanel
wait_exit "$PANEL_PID" 20 || true
expect_eq "the panel exits with code 0" 0 "$EXIT_CODE"
expect_eq "the stored order is the whole order" "$before" "$(stored_order)"
