# Two monitors (Xorg's dummy driver): the top row of each brings the bar onto it at its width,
# the strip aligned right ending at that monitor's right end and, with 40 shortcuts, in a chevron;
# the departure below the band hides it, and out of view it is on no monitor. Then the 800x600
# monitor above the primary at x 112: its top row, the primary's top row beside it, the departure
# from the monitor above, and the place out of view that the monitor above would show.
# shellcheck source=tests/e2e/monitors_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/monitors_lib.sh"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

EXPECTED=("0 0 1024 768" "1024 0 1824 600")
require "Windows lists the two monitors" monitors_are "${EXPECTED[@]}"

make_links() {
    local i icon
    icon=$(make_icon red.ico 255 0 0) || return 1
    for ((i = 1; i <= 40; i++)); do make_link "$(printf 'S%02d' "$i")" "$icon" || return 1; done
}
require "forty shortcuts are written" make_links
require "the folder is stored" use_link_folder
set_setting BtnAlign 2
set_setting AutoHide 0

require "a backdrop over each monitor" start_backdrops
start_panel
app_window_hidden() { ! probe -c TApplication visible "Lumio Panel" >/dev/null; }
require "the hook is installed" wait_for 20 app_window_hidden
require "the panel answers" panel_answers
require "the hook runs in the backdrops' process" hook_sees 512 400

hidden_nowhere() {
    local shot
    shot=$(screenshot "hidden-$1")
    check "$1: out of view the bar is on no monitor" no_bar_shown "$shot"
}
hidden_nowhere start

# in_view_on LEFT TOP RIGHT SLOTS NAME: the pointer at the monitor's top row brings the
# bar there at its width; the strip's last slot, the chevron, at its right end, the other
# SLOTS - 1 holding shortcuts; the departure hides it.
in_view_on() {
    local left=$1 top=$2 right=$3 slots=$4 name=$5
    hook_sees $((left + 300)) $((top + 300)) || true
    pointer_at $((left + 300)) "$top"
    check "$name: its top row brings the bar there at its width" \
        wait_for 5 bar_is "$left $top $((right - left)) 31"
    sleep 0.3
    local shot box width x
    shot=$(screenshot "$name")
    note "screenshot: $shot"
    box=$(color_extent "$shot" "$((right - left))x23+$(to_x "$left")+$(to_y $((top + BUTTON_Y)))" 255,0,0)
    width=${box%%x*}
    x=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/' <<<"$box")
    check "$name: $((slots - 1)) shortcuts right of the title (red from $x, $width wide)" \
        test "${width:-0}" -ge $(((slots - 2) * 23 + 10)) -a "${width:-0}" -le $(((slots - 2) * 23 + 18))
    check "$name: the chevron in the last slot, at the monitor's right end" \
        test $((${x:-0} + ${width:-0})) -ge $((right - left - 2 * 23 - 4)) -a \
             $((${x:-0} + ${width:-0})) -le $((right - left - 23))
    dark=$(convert "$shot" -crop "20x17+$(to_x $((right - 24)))+$(to_y $((top + BUTTON_Y + 3)))" -colorspace gray \
           -format '%[fx:minima.intensity < 0.3]' info:)
    expect_eq "$name: the chevron is drawn there" 1 "$dark"
    pointer_at $((left + 300)) $((top + 300))
    check "$name: the departure below the band hides the bar" gone_to "$left $((top - 31)) $((right - left)) 31"
    hidden_nowhere "$name"
}
# Right of the title and short of the right margin, 886 pixels hold 38 slots; 662 of the
# 800-pixel monitor 28.
in_view_on 0 0 1024 38 primary
in_view_on 1024 0 1824 28 right

# The second monitor above the primary: the primary's row 0 below it is no edge any more.
EXPECTED=("0 0 1024 768" "112 -600 912 0")
require "the second monitor moves above the primary at x 112" \
    layout --output DUMMY1 --pos 112x0 --output DUMMY0 --pos 0x600 --primary
require "the backdrops follow" hook_sees 512 400
hidden_nowhere above-layout
expect_eq "out of view, above every monitor" "0 -631 1024 31" "$(bar_geom)"

pointer_at 500 0
sleep 1
expect_eq "the primary's row 0 under the monitor above brings nothing" "0 -631 1024 31" "$(bar_geom)"
in_view_above() {
    hook_sees 500 -300 || true
    pointer_at 500 -600
    check "the top row of the monitor above brings the bar there" wait_for 5 bar_is "112 -600 800 31"
    pointer_at 500 -400
    check "the departure on the monitor above hides the bar" gone_to "112 -631 800 31"
}
in_view_above
hidden_nowhere above
hook_sees 50 300 || true
pointer_at 50 0
check "the primary's row 0 beside the monitor above brings the bar onto the primary" \
    wait_for 5 bar_is "0 0 1024 31"
pointer_at 50 300
check "its departure sends it above every monitor" gone_to "0 -631 1024 31"
check "a close ends the panel" stop_panel
