# Reordering by dragging with the real pointer: press on the first button, move into the third
# slot, release: the bar shows the new order, the stored order holds it, nothing was launched;
# Esc during a drag cancels it.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

store_settings() { use_link_folder && store_order "$red" "$green" "$blue"; }
require "the shortcuts are written" make_colour_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0

stored_first() { wine reg query "$BUTTONS_KEY" /v 1 2>/dev/null | tr -d '\r' | grep -F "$1" >/dev/null; }
no_message() { ! probe -c '#32770' windows 2>/dev/null | grep -q 'text='; }
y=$((BUTTON_Y + 11))

# drag_from_first_to X: press on the first button and move in small steps to X, held.
drag_from_first_to() {
    local x
    xdotool mousemove $(($(slot_x 1) + 11)) "$y" mousedown 1
    for ((x = $(slot_x 1) + 11; x <= $1; x += 6)); do xdotool mousemove "$x" "$y"; sleep 0.02; done
    xdotool mousemove "$1" "$y"
    sleep 0.3
}

start_panel
probe -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 >/dev/null
require "the bar shows red, green, blue" wait_for 10 order_is start 255,0,0 0,160,0 0,0,255

drag_from_first_to $(($(slot_x 3) + 18))
shot=$(screenshot mark)
note "screenshot: $shot"
mark_x=$(($(slot_x 4) - 1))
check "an insertion mark stands after the third slot" \
    test "$(brightness "$shot" "$mark_x" "$y")" -lt 80
xdotool mouseup 1
check "the bar shows green, blue, red" wait_for 5 order_is dropped 0,160,0 0,0,255 255,0,0
check "the order is stored at once: green first" stored_first green.ico
check "nothing was launched" no_message

drag_from_first_to $(($(slot_x 3) + 18))
keys Escape
sleep 0.3
xdotool mouseup 1
sleep 1
check "Esc cancels the drag" order_is cancelled 0,160,0 0,0,255 255,0,0
check "the stored order stays" stored_first green.ico
check "nothing was launched after Esc" no_message
check "a close ends the panel" stop_panel
