# A click on a button starts its shortcut's program with the shortcut's arguments; a double
# click starts it once; a held button keeps the bar in view below it and starts nothing when
# released off it; a shortcut deleted after the build gives the failure message.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

use_three_recorded_links red.ico 255 0 0 'one "two words"' second third

# The button of a slot: its middle on the screen.
slot_middle() { echo "$(($(slot_x "$1") + 11)) $((BUTTON_Y + 11))"; }
bar_top() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f2; }

start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
# The listing order is the file system's: find which shortcut each slot holds by clicking.
read -r x y <<<"$(slot_middle 1)"
click "$x" "$y"
check "a click starts the shortcut's program" wait_for 10 starts_are 1
first=$( (tr -d '\r' <"$RECORD" || true) | head -1)
check "with the shortcut's arguments" grep -Eqx 'started (one two words|second|third)' <<<"$first"

sleep 0.6   # past the repeat interval
read -r x y <<<"$(slot_middle 2)"
xdotool mousemove "$x" "$y" click --repeat 2 --delay 120 1
check "a double click starts it" wait_for 10 starts_are 2
sleep 2
expect_eq "once" 2 "$(starts)"

sleep 0.6
read -r x y <<<"$(slot_middle 3)"
# Revealed by the pointer at the top edge, so the hook knows the bar is in view and sends the
# hide request once the pointer goes below it.
pointer_to "$x" 0
sleep 0.5
xdotool mousemove "$x" "$y" mousedown 1
sleep 0.3
pointer_to "$x" 300
sleep 1.5
expect_eq "a held button keeps the bar in view with the pointer below it" 0 "$(bar_top)"
xdotool mouseup 1
sleep 1
expect_eq "released off the button, nothing starts" 2 "$(starts)"

# Which shortcut the third slot holds: the one not started yet.
for name in One Two Three; do
    case $name in One) arg=one ;; Two) arg=second ;; Three) arg=third ;; esac
    grep -q "started $arg" "$RECORD" || third=$name
done
require "the bar is in view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
sleep 0.6
# Deleted while its button is held: the bar follows its folder, but not under a held button.
xdotool mousemove "$x" "$y" mousedown 1
rm -f "$LINK_DIR/$third.lnk"
sleep 1
xdotool mouseup 1
message_shown() { probe -c '#32770' windows | grep -qF "text=Не удалось запустить $LINK_DIR_WIN\\$third.lnk."; }
check "a deleted shortcut gives the failure message" wait_for 10 message_shown
note "screenshot: $(screenshot failure)"
check "the message closes" probe click-button "Lumio Panel" OK
expect_eq "nothing more started" 2 "$(starts)"
check "a close ends the panel" stop_panel
