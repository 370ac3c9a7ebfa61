# "Настройка" from the real menu: the dialog opens while the bar stays in view; a check box and
# a move in the order list changed through the real controls and confirmed with OK are stored,
# and the bar shows the new order; a second opening cancelled stores nothing.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

CAPTION="Настройка"
dialog_up() { probe_ok -c TParamsFrm wait "$CAPTION" 200; }
dialog_gone() { ! probe_ok -c TParamsFrm visible "$CAPTION"; }
top_edge() { probe -c TMainFrm geom LumioPanel | awk '{print $2}'; }
stored() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name {print $3}'; }

# The dialog's client origin on the screen: its frame is as wide left, right and below.
dialog_origin() {
    local left top width height cw ch frame
    read -r left top width height cw ch < <(probe -c TParamsFrm geom "$CAPTION")
    frame=$(((width - cw) / 2))
    echo "$((left + frame)) $((top + height - ch - frame))"
}

make_link Alpha 'C:\windows\notepad.exe'
make_link Beta 'C:\windows\regedit.exe'
use_link_folder
store_order 'C:\windows\notepad.exe' 'C:\windows\regedit.exe'

open_settings() {
    probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
    click 60 15 3          # on the title: the menu without "Свойства"
    wait_for 5 menu_open || return 1
    choose_menu_item 1
    wait_for 10 dialog_up
}

start_panel
require "the settings dialog opens from the menu" open_settings
read -r x0 y0 < <(dialog_origin)
note "page one: $(screenshot common)"
check "the bar stays in view while it is open" test "$(top_edge)" == 0
sleep 2.5   # longer than the auto-hide delay
check "also after the auto-hide delay" test "$(top_edge)" == 0

# "Плоские кнопки" off, then the second page: Beta moved above Alpha.
click $((x0 + 8 + 8 + 8)) $((y0 + 8 + 22 + 76 + 8))
click $((x0 + 8 + 95)) $((y0 + 8 + 10))
sleep 0.5
note "page two: $(screenshot shortcuts)"
click $((x0 + 8 + 8 + 40)) $((y0 + 8 + 22 + 64 + 13 + 6))   # the second line, Beta
click $((x0 + 8 + 268 + 37)) $((y0 + 8 + 22 + 97 + 12))     # Вверх
note "after the move: $(screenshot moved)"
keys Return
require "OK closes the dialog" wait_for 10 dialog_gone

check "FlatBtns is stored off" test "$(stored "$SETTINGS_KEY" FlatBtns)" == 0x0
check "the order stores Beta first" test "$(stored "$BUTTONS_KEY" 1)" == 'C:\windows\regedit.exe'
check "and Alpha second" test "$(stored "$BUTTONS_KEY" 2)" == 'C:\windows\notepad.exe'
check "the bar slides away after the dialog" wait_for 5 test "$(top_edge)" == -31

require "it opens again" open_settings
read -r x0 y0 < <(dialog_origin)
click $((x0 + 8 + 8 + 8)) $((y0 + 8 + 22 + 16 + 8))   # "Анимация ..." off
keys Escape
require "Esc closes it" wait_for 10 dialog_gone
check "Cancel stored nothing" test "$(stored "$SETTINGS_KEY" Animated)" == 0x1
check "a close ends the panel" stop_panel
