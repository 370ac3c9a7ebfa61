# Ten thousand shortcuts: the bar comes in, its chevron's menu opens, a full build of them
# answers the bar's posted messages while it reads, and a close during that build ends the
# panel at once with exit code 0 and the stored order as it was.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

# One shortcut to a red icon and its copies, each read as a shortcut of its own.
make_links() {
    icon=$(make_icon red.ico 255 0 0) && make_link S00000 "$icon" "" "" "$icon" &&
        python3 - "$LINK_DIR" <<'PY'
import shutil, sys
folder = sys.argv[1]
for i in range(1, 10000):
    shutil.copyfile(f"{folder}/S00000.lnk", f"{folder}/S{i:05d}.lnk")
PY
}
require "ten thousand shortcuts are written" make_links
store_settings() { use_link_folder && store_order "$icon" - "$icon"; }
require "the folder and the order are stored" store_settings
set_setting AutoHide 0
before=$(stored_order)

top_edge() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f2; }
in_view() { [[ $(top_edge) == 0 ]]; }
out_of_view() { (($(top_edge) < 0)); }
menu_closed() { ! menu_open; }
bar_shown() { probe_ok -c TMainFrm visible LumioPanel; }

start_panel
require "the start-up build ends and the bar is shown" wait_for 180 bar_shown
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
check "it is in view" wait_for 5 in_view
chevron_x=$(($(slot_x 38) + 11))
click "$chevron_x" $((BUTTON_Y + 11))
check "the chevron opens its menu" wait_for 10 menu_open
keys Escape
check "the menu closes" wait_for 5 menu_closed

# "Перестроить список кнопок": a full build, which starts from an empty strip.
click 60 15 3
require "the bar's menu opens" wait_for 5 menu_open
choose_menu_item 2
pointer_to 500 400
sleep 1
shot=$(screenshot building)
note "screenshot: $shot"
expect_eq "the build runs: the strip is empty" 0 \
    "$(color_extent "$shot" "40x23+128+$BUTTON_Y" 255,0,0 | grep -c . || true)"
check "a posted WM_HIDEPANEL is handled while the build reads" probe_ok -c TMainFrm post LumioPanel WM_HIDEPANEL
check "the bar slides away meanwhile" wait_for 5 out_of_view
check "WM_CLOSE is posted to the panel during the build" probe_ok -c TMainFrm close LumioPanel
wait_exit "$PANEL_PID" 10 || true
expect_eq "the panel exits with code 0 within 10 s" 0 "$EXIT_CODE"
expect_eq "the stored order is as it was" "$before" "$(stored_order)"
