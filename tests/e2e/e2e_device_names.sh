# Shortcut files named after devices (AUX.lnk, COM1.lnk: opening them opens the device, whose
# reading never ends) are not opened, at the start and when they come while the bar runs: the
# bar answers, shows its other buttons in their order and ends with exit code 0.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

require "the shortcuts are written" make_colour_links
store_settings() { use_link_folder && store_order "$green" "$red"; }
require "the folder and the order are stored" store_settings
set_setting AutoHide 0
# Blue waits outside the folder. The devices' names, which only the file system beside Wine can
# make, each hold a real shortcut.
mv "$LINK_DIR/Blue.lnk" "$E2E_TMP/Blue.lnk"
add_devices() { cp "$E2E_TMP/Blue.lnk" "$LINK_DIR/AUX.lnk" && cp "$E2E_TMP/Blue.lnk" "$LINK_DIR/COM1.lnk"; }
add_devices

slot_colour() {
    local shot
    shot=$(screenshot "$2") || return 1
    color_at "$shot" $(($(slot_x "$1") + 3 + 8)) $((BUTTON_Y + 3 + 8))
}
shows() { [[ $(slot_colour "$1" "$3") == "$2" ]]; }
answers() { probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0; }

start_panel
require "the bar answers with the devices' names in its folder" answers
first_two() { shows 1 0,160,0 start && shows 2 255,0,0 start; }
check "the bar shows green and red in the stored order" wait_for 10 first_two
check "a close ends the panel" stop_panel
wait_exit "$PANEL_PID" 20 || true
expect_eq "the panel exits with code 0" 0 "$EXIT_CODE"

rm "$LINK_DIR/AUX.lnk" "$LINK_DIR/COM1.lnk"
start_panel
check "the bar answers without them" answers
check "the bar shows green and red again" wait_for 10 first_two
# They come while the bar runs, with a shortcut that shows the folder was read anew.
add_devices
cp "$E2E_TMP/Blue.lnk" "$LINK_DIR/Blue.lnk"
blue_shown() { local p; for p in 3 4 5; do shows "$p" 0,0,255 added && return 0; done; return 1; }
check "the rebuild that they bring shows the new blue shortcut" wait_for 5 blue_shown
check "the bar answers after the rebuild" answers
check "green and red keep their places" first_two
check "a close ends the panel" stop_panel
wait_exit "$PANEL_PID" 20 || true
expect_eq "the panel exits with code 0" 0 "$EXIT_CODE"
