# Sixty shortcuts on a 1024-pixel screen: the last slot that fits shows a chevron, its menu lists
# the rest with their icons, and choosing one starts it.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

use_start_recorder
make_links() {
    local i icon
    icon=$(make_icon red.ico 255 0 0) || return 1
    for ((i = 1; i <= 60; i++)); do
        make_link "$(printf 'S%02d' "$i")" "$RECORDER" "\"$RECORD_WIN\" $i" "" "$icon" || return 1
    done
}
require "sixty shortcuts are written" make_links
require "the folder is stored" use_link_folder
set_setting AutoHide 0

# 896 pixels right of the title hold 38 slots: 37 buttons and the chevron.
chevron_x=$(($(slot_x 38) + 11))
chevron_y=$((BUTTON_Y + 11))

start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
shot=$(screenshot bar)
note "screenshot: $shot"
expect_eq "the 37th slot holds a shortcut" 255,0,0 "$(color_at "$shot" $(($(slot_x 37) + 3 + 8)) $((BUTTON_Y + 3 + 8)))"
dark_in_chevron() {
    [[ $(convert "$shot" -crop "17x17+$(($(slot_x 38) + 3))+$((BUTTON_Y + 3))" -colorspace gray \
         -format '%[fx:minima.intensity < 0.3]' info:) == 1 ]]
}
check "the 38th slot shows the chevron" dark_in_chevron
expect_eq "nothing right of the chevron" 1 \
    "$(convert "$shot" -crop "16x23+$(slot_x 39)+$BUTTON_Y" -format %k info:)"  # up to the bar's edge

click "$chevron_x" "$chevron_y"
require "the chevron opens its menu" wait_for 5 menu_open
sleep 0.3
shot=$(screenshot menu)
note "screenshot: $shot"
rows() { probe menu | grep -Eo 'rect=[0-9]+,[0-9]+,[0-9]+,[0-9]+' | head -1 | cut -d, -f4; }
menu_height=$(rows)
check "the menu has room for the 23 shortcuts left over" test "${menu_height:-0}" -ge $((23 * 16))
icons_in_menu() {
    [[ -n $(color_extent "$shot" "40x$((23 * 16))+$((chevron_x - 11))+$((BUTTON_Y + 23))" 255,0,0) ]]
}
check "the menu shows the shortcuts' icons" icons_in_menu

choose_menu_item 3
started_once() { [[ $(starts) == 1 ]]; }
check "choosing an item starts its shortcut" wait_for 10 started_once
started=$( (tr -d '\r' <"$RECORD" || true) | head -1)
check "one of the shortcuts behind the chevron" grep -Eqx 'started [0-9]+' <<<"$started"
check "a close ends the panel" stop_panel
