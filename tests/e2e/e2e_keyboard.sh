# The bar by keyboard with the real keyboard of the X server: Ctrl+Alt+L brings the bar with the
# keyboard and the focus mark on its first button, Right Right Enter starts the third shortcut
# (the one a click on the third slot starts), Esc hides the bar and gives the keyboard back to
# the window that had it; Shift+F10 opens the menu of the marked button.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

use_three_recorded_links blue.ico 0 0 255 one two three

bar_top() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f2; }
bar_in_view() { [[ $(bar_top) == 0 ]]; }
bar_hidden() { [[ $(bar_top) == -31 ]]; }
foreground() { probe foreground | awk '{ print $2 }'; }
foreground_is() { [[ $(foreground) == "$1" ]]; }
not_menu_open() { ! menu_open; }
# Colours in the column two pixels inside a slot's button, beside its glyph: the focus mark's
# dots and the face, or the face alone.
mark_colours() { convert "$1" -crop "1x17+$(($(slot_x "$2") + 2))+$((BUTTON_Y + 3))" -format %k info:; }

start_panel
# Another program with the keyboard, as when the user presses the hotkey over their work.
(exec wine notepad) </dev/null >/dev/null 2>&1 &
E2E_PIDS+=("$!")
notepad_in_front() { probe foreground | grep -qi notepad; }
require "another program has the keyboard" wait_for 20 notepad_in_front
before=$(foreground)
note "the keyboard is with $before"

keys ctrl+alt+l
check "Ctrl+Alt+L brings the bar" wait_for 10 bar_in_view
check "the bar has the keyboard" wait_for 5 foreground_is "$(probe -c TMainFrm find LumioPanel | tr -d '\r')"
sleep 0.3
shot=$(screenshot focus-mark)
note "screenshot: $shot"
expect_eq "the focus mark on the first button" 2 "$(mark_colours "$shot" 1)"
expect_eq "and on no other" 1 "$(mark_colours "$shot" 2)"

keys Right Right Return
check "Right Right Enter starts a shortcut" wait_for 10 starts_are 1
keys Escape
check "Esc hides the bar" wait_for 10 bar_hidden
check "and gives the keyboard back" wait_for 5 foreground_is "$before"

# The slot that the keys opened is the third: a click on the third slot starts the same.
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
click "$(($(slot_x 3) + 11))" "$((BUTTON_Y + 11))"
check "a click on the third slot starts a shortcut" wait_for 10 starts_are 2
mapfile -t started < <(tr -d '\r' <"$RECORD")
expect_eq "the one the keys started" "${started[0]}" "${started[1]}"
# The marked button's menu from the keyboard.
keys ctrl+alt+l
require "the bar has the keyboard again" wait_for 5 foreground_is "$(probe -c TMainFrm find LumioPanel | tr -d '\r')"
keys shift+F10
check "Shift+F10 opens the menu" wait_for 5 menu_open
keys Escape
check "Esc closes it" wait_for 5 not_menu_open
check "a close ends the panel" stop_panel
