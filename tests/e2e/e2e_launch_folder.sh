# A program started from the bar runs in its shortcut's working folder, and in the user's profile
# folder when the shortcut names none: never in the folder the panel was started from (here its
# own, as the installed Start-menu entry used to give it).
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

use_start_recorder
OWN_FOLDER_WIN='C:\windows'
profile=$(wine cmd.exe /c echo '%USERPROFILE%' | tr -d '\r')
# Each shortcut's program records its folder in a file of its own: which slot holds which
# shortcut does not matter.
none_record="$E2E_TMP/none.txt"
own_record="$E2E_TMP/own.txt"
win_path() { winepath -w "$1" | tr -d '\r'; }
icon=$(make_icon folder.ico 0 0 255)
require "the shortcuts are written" make_link None "$RECORDER" "\"$(win_path "$none_record")\" /folder" \
    "" "$icon"
require "one of them with a working folder" make_link Own "$RECORDER" \
    "\"$(win_path "$own_record")\" /folder" "" "$icon" 0 "$OWN_FOLDER_WIN"
require "the folder is stored" use_link_folder
require "and the order" store_order "$RECORDER" "$RECORDER"
set_setting AutoHide 0
recorded() { tr -d '\r' <"$1" 2>/dev/null | sed -n 's/^folder //p'; }
both_recorded() { [[ -s $none_record && -s $own_record ]]; }

start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
for slot in 1 2; do
    click "$(($(slot_x "$slot") + 11))" "$((BUTTON_Y + 11))"
    sleep 0.6   # past the repeat interval
done
check "both programs start" wait_for 10 both_recorded
require "the profile folder is known" test -n "$profile"
expect_eq "without a working folder the program runs in the profile folder" "$profile" \
    "$(recorded "$none_record")"
expect_eq "with one, in that folder" "$OWN_FOLDER_WIN" "$(recorded "$own_record")"
check "a close ends the panel" stop_panel
