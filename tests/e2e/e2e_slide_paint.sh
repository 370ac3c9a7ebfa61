# The bar's content is painted at every step of a slide: copies of the screen taken in the middle
# of a slide at AnimateSpeed 20, in and out, show the title's text and each button's icon in the
# part of the bar that is in view.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

store_settings() { use_link_folder && store_order "$red" "$green" "$blue"; }
require "the shortcuts are written" make_colour_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0
set_setting AnimateSpeed 20   # a slide of 32 steps in 640 ms

# The copy is taken while the bar's top edge is between -18 and -6, 13 steps of the slide: the
# screen's top rows then show the bar's rows from 18 (or fewer) to 30, which hold the lower part
# of the title and of the icons.

# grab_during NAME MESSAGE [WPARAM LPARAM]: copies the screen in the middle of the slide that
# MESSAGE starts; $shot is the copy as a PNG, $visible the rows of the bar it shows.
grab_during() {
    local bmp="$E2E_TMP/$1.bmp" out="$E2E_TMP/$1.txt"
    probe -c TMainFrm grab LumioPanel -18 -6 "$(winepath -w "$bmp" | tr -d '\r')" >"$out" &
    local grabber=$!
    wait_for 10 grep -qs waiting "$out" || return 1
    probe -c TMainFrm send LumioPanel "${@:2}" >/dev/null &
    local sender=$!
    wait "$grabber" || return 1
    wait "$sender" || true
    local before after
    read -r before after < <(tail -n 1 "$out" | tr -d '\r')
    note "$1: top edge before and after the copy: $before $after"
    # Of a copy taken while the bar moved, the rows in view at both edges.
    visible=$((31 + (before < after ? before : after)))
    mkdir -p "$E2E_ARTIFACTS"
    shot="$E2E_ARTIFACTS/$E2E_NAME-$1.png"
    convert "$bmp" "$shot"
    note "screenshot: $shot"
}

# shows_content: the copy in $shot shows the title's navy text and the three icons' colours in
# the rows of the bar in view.
shows_content() {
    check "$1: the title's text is in view" \
        test -n "$(color_extent "$shot" "120x${visible}+0+0" 0,0,128)"
    local p colour
    for p in 1:255,0,0 2:0,160,0 3:0,0,255; do
        colour=${p#*:} p=${p%%:*}
        check "$1: button $p's icon is in view" \
            test -n "$(color_extent "$shot" "23x${visible}+$(slot_x "$p")+0" "$colour")"
    done
}

start_panel
top_is() { [[ $(probe -c TMainFrm geom LumioPanel | awk '{print $2}') == "$1" ]]; }
require "the bar waits above the screen" wait_for 20 top_is -31

require "a copy is taken in the middle of the first slide in" grab_during slide-in WM_SHOWPANEL 1 0
shows_content "sliding in"
require "the bar is in view" wait_for 5 top_is 0
require "a copy is taken in the middle of the slide out" grab_during slide-out WM_HIDEPANEL
shows_content "sliding out"
require "the bar is out of view" wait_for 5 top_is -31
require "a copy is taken in the middle of the next slide in" grab_during slide-in-again WM_SHOWPANEL 1 0
shows_content "sliding in again"
