# Files dragged from a second program onto the bar with the real pointer, through OLE's
# DoDragDrop (tests/tools/dragsource): the drag brings the bar in at the top row as the pointer
# does, an insertion mark shows where the files go, the release drops them: the shortcut is
# copied into the shortcut folder and the plain file gets a new shortcut there, both at the
# gap under the pointer, the order is stored, and a second drop of the same names gets free
# names. The bar with AutoHide on stays in view while the drag is over it.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

store_settings() { use_link_folder && store_order "$red" "$green"; }
make_two_links() {
    red=$(make_icon red.ico 255 0 0) && green=$(make_icon green.ico 0 160 0) &&
        make_link Red "$red" && make_link Green "$green"
}
require "the shortcuts are written" make_two_links
require "the folder and the order are stored" store_settings
set_setting AutoHideDelay 500
set_setting KeepUnderPointer 0   # what keeps the bar is the drag's own hold

# What is dragged: a shortcut and a plain file in a folder of their own.
SRC="$E2E_TMP/src"
mkdir -p "$SRC"
SRC_WIN=$(winepath -w "$SRC" | tr -d '\r')
blue=$(make_icon blue.ico 0 0 255)
require "the shortcut to drag is written" linkmaker link "$SRC_WIN\\Blue.lnk" "$blue"
echo notes >"$SRC/Notes.txt"

bar_top() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f2; }
bar_in_view() { [[ $(bar_top) == 0 ]]; }
y=$((BUTTON_Y + 11))
glyph_at() { color_at "$1" $(($(slot_x "$2") + 3 + 8)) $((BUTTON_Y + 3 + 8)); }
stored() { wine reg query "$BUTTONS_KEY" /v "$1" 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }
DRAG_LOG="$E2E_TMP/dragsource.log"
drag_result() { tr -d '\r' <"$DRAG_LOG" | sed -n 's/^result //p'; }
drag_ended() { [[ -n $(drag_result) ]]; }

# drag FILE... : the second program's window at (300, 300); the real pointer presses on it,
# rises in steps to the top row and comes down onto the bar's first gap (between slots 1
# and 2), where it stays a while (longer than AutoHideDelay).
drag_onto_first_gap() {
    : >"$DRAG_LOG"
    (cd "$LUMIO_BIN" && exec wine dragsource.exe 300 300 200 100 "$@") </dev/null >"$DRAG_LOG" 2>&1 &
    E2E_PIDS+=("$!")
    wait_for 30 grep -q ready "$DRAG_LOG" || return 1
    sleep 0.5
    xdotool mousemove 400 350 mousedown 1
    local step
    for ((step = 340; step >= 0; step -= 20)); do xdotool mousemove 400 "$step"; sleep 0.03; done
    xdotool mousemove 400 0
    wait_for 10 bar_in_view || return 1
    sleep 0.3
    for ((step = 400; step >= $(slot_x 2); step -= 20)); do xdotool mousemove "$step" "$y"; sleep 0.03; done
    xdotool mousemove "$(slot_x 2)" "$y"
    sleep 1.2
}

start_panel
check "the bar is out of view at first" test "$(bar_top)" = -31

check "a drag from another program touching the top row brings the bar in" \
    drag_onto_first_gap "$SRC_WIN\\Blue.lnk" "$SRC_WIN\\Notes.txt"
shot=$(screenshot drag-over)
note "screenshot: $shot"
check "the bar stays in view under the drag past its auto-hide delay" bar_in_view
check "an insertion mark stands between slots 1 and 2" \
    test "$(brightness "$shot" $(($(slot_x 2) - 1)) "$y")" -lt 80
xdotool mouseup 1
check "the drag ends with a drop" wait_for 10 drag_ended
expect_eq "DoDragDrop: dropped, as a copy" "0x00040100 effect 1" "$(drag_result)"
new_links() { [[ -f $LINK_DIR/Blue.lnk && -f $LINK_DIR/Notes.lnk ]]; }
check "the shortcut is copied and the plain file gets a shortcut" wait_for 10 new_links
stored_is() { [[ $(stored 2) == "$blue" && $(stored 4) == "$green" ]]; }
check "the order is stored: the new ones at the gap" wait_for 5 stored_is
expect_eq "the plain file's shortcut is second in the stored order" "$SRC_WIN\\Notes.txt" "$(stored 3)"
# shows_new_order: the bar, brought in afresh (it hides by itself), shows red, blue, the plain
# file's shortcut and green.
shows_new_order() {
    probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 || return 1
    shot=$(screenshot after-drop) || return 1
    [[ "$(glyph_at "$shot" 1) $(glyph_at "$shot" 2) $(glyph_at "$shot" 4)" == "255,0,0 0,0,255 0,160,0" ]]
}
pointer_to 400 400
check "the bar shows red, blue, the new one, green" wait_for 10 shows_new_order
note "screenshot: $shot"

check "the same names dropped again" drag_onto_first_gap "$SRC_WIN\\Blue.lnk"
xdotool mouseup 1
check "the second drag ends with a drop" wait_for 10 drag_ended
free_name() { [[ -f "$LINK_DIR/Blue (2).lnk" ]]; }
check "a taken name gets a free one" wait_for 10 free_name
check "nothing is overwritten" cmp -s "$SRC/Blue.lnk" "$LINK_DIR/Blue.lnk"
check "a close ends the panel" stop_panel
