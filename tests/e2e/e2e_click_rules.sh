# The click, the repeat interval and the hide beside the drag and the keyboard, with the real
# pointer and keyboard: a press whose pointer wanders a few pixels on its button launches it
# once, also after the drag mark showed; a drag released on the title launches and moves
# nothing and starts the repeat interval; a drag to another slot reorders, after which the
# pointer's departure hides the bar and so does "Настройка" closed with Esc; after a drag the
# hotkey's arrows and Enter still work; after a shortcut's deletion from the folder the button
# that closes up launches its own program and the arrows still work.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

use_start_recorder
# A, B and C start copies of the recorder of their own (the stored order tells entries by their
# targets) with their own name; their icons are red, green, blue.
coloured_recorded_links() {
    local name r g b icon
    while read -r name r g b; do
        cp "$LUMIO_BIN/startrecorder.exe" "$LINK_DIR/$name.exe" &&
            icon=$(make_icon "$name.ico" "$r" "$g" "$b" </dev/null) &&
            make_link "$name" "$LINK_DIR_WIN\\$name.exe" "\"$RECORD_WIN\" $name" "" "$icon" </dev/null || return 1
    done <<<$'a 255 0 0\nb 0 160 0\nc 0 0 255'
}
require "the shortcuts are written" coloured_recorded_links
store_abc() { use_link_folder && store_order "$LINK_DIR_WIN\\a.exe" "$LINK_DIR_WIN\\b.exe" "$LINK_DIR_WIN\\c.exe"; }
require "the folder and the order are stored" store_abc
set_setting AutoHide 0

y=$((BUTTON_Y + 11))
bar_top() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f2; }
bar_in_view() { [[ $(bar_top) == 0 ]]; }
bar_hidden() { [[ $(bar_top) == -31 ]]; }
started() { [[ -e $RECORD ]] && tr -d '\r' <"$RECORD" | awk '{print $2}' | paste -sd' ' -; }
started_are() { [[ $(started) == "$1" ]]; }
hook_saw() { (cd "$LUMIO_BIN" && wine edgerecord.exe wait "$1" "$2" 5000) >/dev/null; }
# bring_bar: the pointer to the top row from below, as a user calls the bar.
bring_bar() { pointer_to 512 300 && pointer_to 512 0 && wait_for 5 bar_in_view; }
# press_path X1 X2 ...: a press at X1 on the buttons' row, moves through the others held, the
# release at the last; a point "title" is the bar's title.
press_path() {
    local x first=1
    for x in "$@"; do
        [[ $x != title ]] || { xdotool mousemove 60 "$y"; sleep 0.05; continue; }
        if ((first)); then xdotool mousemove "$x" "$y" mousedown 1; first=0; else xdotool mousemove "$x" "$y"; fi
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
}
slot_mid() { echo $(($(slot_x "$1") + 11)); }

start_panel
pointer_to 512 400
require "the hook runs in the desktop's process" hook_saw 512 400
require "the pointer brings the bar" bring_bar
require "the bar shows red, green, blue" wait_for 10 order_is start 255,0,0 0,160,0 0,0,255

x=$(($(slot_x 1) + 8))
press_path "$x" $((x + 3)) $((x + 6))
check "a press, a 6-pixel move on the button and a release launch it once" wait_for 10 started_are a
sleep 0.6

x=$(($(slot_x 1) + 5))
xdotool mousemove "$x" "$y" mousedown 1
for d in 3 6 9 12; do xdotool mousemove $((x + d)) "$y"; sleep 0.05; done
sleep 0.2
shot=$(screenshot wandering-mark)
check "a 12-pixel move inside the button shows the drag mark" \
    test "$(brightness "$shot" $(($(slot_x 2) - 1)) "$y")" -lt 80
xdotool mouseup 1
check "and its release on the button launches it once too" wait_for 10 started_are "a a"
sleep 0.6

press_path "$(slot_mid 3)" $(($(slot_mid 3) - 20)) title
click "$(slot_mid 3)" "$y"   # well within 500 ms of the release
sleep 1
check "a drag onto the title launches nothing, nor the click at once after it" started_are "a a"
check "and moves nothing" order_is after-title 255,0,0 0,160,0 0,0,255
click "$(slot_mid 3)" "$y"
check "a later click launches" wait_for 10 started_are "a a c"

press_path "$(slot_mid 1)" $(($(slot_mid 1) + 12)) $(($(slot_mid 2) + 6)) $(($(slot_x 3) + 18))
check "a drag to another slot reorders" wait_for 5 order_is dropped 0,160,0 0,0,255 255,0,0
check "and launches nothing" started_are "a a c"
pointer_to 512 300
check "after the drag the pointer's departure hides the bar" wait_for 5 bar_hidden

require "the pointer brings the bar again" bring_bar
click 60 15 3
require "the menu opens on the title" wait_for 5 menu_open
choose_menu_item 1
require "the settings dialog opens" probe_ok -c TParamsFrm wait "Настройка" 200
pointer_to 512 300
keys Escape
check "the dialog closed with Esc sends the bar away" wait_for 10 bar_hidden

keys ctrl+alt+l
require "Ctrl+Alt+L brings the bar" wait_for 10 bar_in_view
pointer_to "$(slot_mid 2)" "$y"
press_path "$(slot_mid 2)" $(($(slot_mid 2) + 20)) "$(slot_mid 3)" $(($(slot_x 1) + 2))
require "a drag with the keyboard held reorders" wait_for 5 order_is keyboard-drag 0,0,255 0,160,0 255,0,0
keys ctrl+alt+l
sleep 0.3
keys Right Right Return
check "after the drag the hotkey's Right Right Enter opens the third button" \
    wait_for 10 started_are "a a c a"
# A change in the folder applies to the buttons in place: the button that closes up into the
# freed slot launches its own program, and the strip's keys still work.
rm "$LINK_DIR/b.lnk"
require "the pointer brings the bar" bring_bar
check "a shortcut deleted from the folder goes and the rest close up" wait_for 5 order_is live-delete 0,0,255 255,0,0
click "$(slot_mid 2)" "$y"
check "the button that took its slot launches its own program" wait_for 10 started_are "a a c a a"
sleep 0.6
keys ctrl+alt+l
sleep 0.3
keys Right Return
check "after the change the hotkey's Right Enter opens the second button" wait_for 10 started_are "a a c a a a"
check "a close ends the panel" stop_panel
