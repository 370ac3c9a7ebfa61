# At 120 pixels per inch the strip grows with the bar: 29-pixel slots from x 160, buttons 29
# high 5 below the strip's top, icons drawn at 20 x 20 in 21-pixel glyphs.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

DPI_KEY='HKCU\Control Panel\Desktop'
standard_dpi() { wine reg delete "$DPI_KEY" /v LogPixels /f >/dev/null 2>&1 || true; }
# The density is the prefix's own setting: it must not outlive this scenario. The scenario's
# exit status is handed on to the report.
# shellcheck disable=SC2154  # status is set as the trap runs
trap 'status=$?; set +e; standard_dpi; (exit "$status"); e2e_finish' EXIT
standard_dpi

make_links() {
    red=$(make_icon red.ico 255 0 0) && blue=$(make_icon blue.ico 0 0 255) &&
        make_link Red "$red" && make_link Blue "$blue"
}
store_settings() { use_link_folder && store_order "$red" "$blue"; }
require "the shortcuts are written" make_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0
wine reg add "$DPI_KEY" /v LogPixels /t REG_DWORD /d 120 /f >/dev/null

start_panel
probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
windows=$(probe -c TMainFrm windows)
rects=$(sed -nE 's/^ +child [^ ]+ class=(TPanel|TSpeedButton) .* rect=([^ ]+) .*/\1 \2/p' <<<"$windows" | xargs)
# The buttons are windowless: their places show in the pixels below.
expect_eq "the bar and its strip" "TPanel 0,0,1024,39 TPanel 160,1,58,35" "$rects"

painted() { shot=$(screenshot dpi120) && [[ $(color_at "$shot" $((189 + 4 + 10)) 20) == 0,0,255 ]]; }
require "the buttons are painted" wait_for 10 painted
note "screenshot: $shot"
face=$(color_at "$shot" 700 20)
expect_eq "the first icon, at 20 x 20" 255,0,0 "$(color_at "$shot" $((160 + 4 + 10)) 20)"
expect_eq "its last row and column" 255,0,0 "$(color_at "$shot" $((160 + 4 + 19)) $((10 + 19)))"
expect_eq "the glyph's white edge shows the face" "$face" "$(color_at "$shot" $((160 + 4 + 20)) 20)"
expect_eq "the icon's clear corner shows the face" "$face" "$(color_at "$shot" $((160 + 4 + 1)) $((10 + 1)))"
check "a close ends the panel" stop_panel
