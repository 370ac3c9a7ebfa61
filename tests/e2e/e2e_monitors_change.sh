# Two monitors (Xorg's dummy driver): the second switched off while the bar is in view on it
# leaves the bar out of view above the primary, the next arrival there works and the stored order
# is as it was. Then a full-screen program on the second monitor: its top row brings no bar, the
# hotkey does, and so does the top row with "NotOverFullScreen" off; a maximised window with a
# caption there does not stop it.
# shellcheck source=tests/e2e/monitors_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/monitors_lib.sh"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

EXPECTED=("0 0 1024 768" "1024 0 1824 600")
require "Windows lists the two monitors" monitors_are "${EXPECTED[@]}"
require "the shortcuts are written" make_colour_links
require "the folder is stored" use_link_folder
require "an order is stored" store_order "$blue" - "$red" "$green"
set_setting AutoHide 0

require "a backdrop over each monitor" start_backdrops
app_window_hidden() { ! probe -c TApplication visible "Lumio Panel" >/dev/null; }
start_panel
require "the hook is installed" wait_for 20 app_window_hidden
require "the panel answers" panel_answers
require "the hook runs in the backdrops' process" hook_sees 1400 300
stored_before=$(stored_order)

pointer_at 1400 0
require "the bar comes in on the second monitor" wait_for 5 bar_is "1024 0 800 31"
EXPECTED=("0 0 1024 768")
require "the second monitor is switched off" layout --output DUMMY1 --off
check "the bar waits out of view above the primary, at its width" gone_to "0 -31 1024 31"
hook_sees 500 300 || true
pointer_at 500 0
check "the next arrival on the primary brings it" wait_for 5 bar_is "0 0 1024 31"
sleep 0.3
shot=$(screenshot after-change)
for colour in 0,0,255 255,0,0 0,160,0; do
    check "the button of colour $colour is on the bar" \
        test -n "$(color_extent "$shot" "1024x23+$(to_x 0)+$(to_y "$BUTTON_Y")" "$colour")"
done
pointer_at 500 300
check "and its departure hides it" gone_to "0 -31 1024 31"

EXPECTED=("0 0 1024 768" "1024 0 1824 600")
require "the second monitor is back" layout --output DUMMY1 --auto --right-of DUMMY0
require "the backdrops follow" hook_sees 1400 300

# full_screen_test MODE EXPECTED WHAT: a window of backdrop MODE on the second monitor, in the
# foreground; the pointer at its top row gives the bar's geometry EXPECTED.
over_window() {
    start_backdrops "$1" 1 || return 1
    local pid=$BACKDROP_PID
    hook_sees 1400 300 || true
    pointer_at 1400 0
    if [[ $2 == hidden ]]; then
        sleep 1.5
        expect_eq "$3" "0 -31 1024 31" "$(bar_geom)"
    else
        check "$3" wait_for 5 bar_is "1024 0 800 31"
        pointer_at 1400 300
        gone_to "1024 -31 800 31" || true
    fi
    [[ -n ${4:-} ]] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
}
over_window full hidden "a full-screen program's monitor: its top row brings no bar" keep
keys ctrl+alt+l
check "the hotkey brings the bar all the same" wait_for 5 bar_is "1024 0 800 31"
keys Escape
gone_to "1024 -31 800 31" || true
kill "$BACKDROP_PID" 2>/dev/null || true
over_window maximised shown "a maximised window with a caption does not stop it"

check "a close ends the panel" stop_panel
expect_eq "the order stored at the close is the one stored before" "$stored_before" "$(stored_order)"
set_setting NotOverFullScreen 0
start_panel
require "the hook is installed again" wait_for 20 app_window_hidden
over_window full shown "with NotOverFullScreen off the bar comes over the full-screen program"
check "a close ends the panel" stop_panel
