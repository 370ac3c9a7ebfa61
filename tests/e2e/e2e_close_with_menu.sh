# WM_CLOSE (what taskkill and an uninstaller send) while the bar's menu is open: the menu ends,
# the order is saved whole and the process exits with code 0 at once.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

require "the shortcuts are written" make_colour_links
store_settings() { use_link_folder && store_order "$green" - "$red" "$blue"; }
require "the folder and the order are stored" store_settings
set_setting AutoHide 0
before=$(stored_order)

start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
click 700 15 3
require "the menu opens on the bar" wait_for 5 menu_open
check "WM_CLOSE is posted to the panel" probe_ok -c TMainFrm close LumioPanel
wait_exit "$PANEL_PID" 2 || true
expect_eq "the panel exits with code 0 within 2 s" 0 "$EXIT_CODE"
expect_eq "the stored order is the whole order" "$before" "$(stored_order)"
