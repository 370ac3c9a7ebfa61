# "Удалить ярлык" from a button's real menu: after the question's Yes the shortcut is in the
# Recycle Bin, as the shell's Recycle Bin folder lists it, and the bar and the stored order lose
# exactly that entry; a No keeps everything.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

# Wine's Recycle Bin is the freedesktop trash of the data folder: the scenario's own.
export XDG_DATA_HOME="$E2E_TMP/data"
mkdir -p "$XDG_DATA_HOME"

store_settings() { use_link_folder && store_order "$red" - "$green" "$blue"; }
require "the shortcuts are written" make_colour_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0

recycle_bin() { (cd "$LUMIO_BIN" && wine recyclebin.exe) | tr -d '\r'; }
question_up() { probe -c '#32770' windows | grep -qF "text=Удалить ярлык «Green»? Его можно будет восстановить из Корзины."; }
question_gone() { ! probe_ok -c '#32770' visible "Lumio Panel"; }
# ask_to_delete SLOT: "Удалить ярлык", the third item of a button's menu, on the slot's button.
ask_to_delete() {
    click $(($(slot_x "$1") + 11)) $((BUTTON_Y + 11)) 3
    wait_for 5 menu_open || return 1
    choose_menu_item 3
    wait_for 10 question_up
}
# The strip's three icons: red, an empty slot, green, blue; after the deletion red, empty, blue.
slot_shows() { [[ $(color_at "$shot" $(($(slot_x "$1") + 3 + 8)) $((BUTTON_Y + 3 + 8))) == "$2" ]]; }
shows() {
    shot=$(screenshot "$1") || return 1
    shift
    local p=1 colour
    for colour in "$@"; do
        [[ $colour == - ]] || slot_shows "$p" "$colour" || return 1
        p=$((p + 1))
    done
}

expect_eq "the Recycle Bin is empty to begin with" "" "$(recycle_bin)"
before=$(stored_order)
start_panel
require "the bar comes into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
require "it shows red, a separator, green and blue" wait_for 10 shows before 255,0,0 - 0,160,0 0,0,255

require "the question comes for Green" ask_to_delete 3
keys Tab Return   # No
check "No closes the question" wait_for 10 question_gone
check "and keeps the shortcut" test -f "$LINK_DIR/Green.lnk"
expect_eq "the stored order stays" "$before" "$(stored_order)"

require "the question comes again" ask_to_delete 3
keys Return       # Yes, the first button
check "Yes closes the question" wait_for 10 question_gone
gone() { [[ ! -e $LINK_DIR/Green.lnk ]]; }
check "the shortcut leaves its folder" wait_for 10 gone
bin=$(recycle_bin)
note "the Recycle Bin: $bin"
check "the Recycle Bin lists Green.lnk from the shortcut folder" \
    grep -qxF "$(printf 'Green.lnk\t%s' "$LINK_DIR_WIN")" <<<"$bin"
expect_eq "and nothing else" 1 "$(grep -c . <<<"$bin")"
check "the bar shows red, the separator and blue" wait_for 10 shows after 255,0,0 - 0,0,255
note "screenshot: $shot"
expect_eq "the stored order loses exactly Green" \
    "$(printf '%s\n' "1=$red" "2=<Разделитель>" "3=$blue")" "$(stored_order)"
check "the order is the same after the panel's close" stop_panel
expect_eq "as stored" "$(printf '%s\n' "1=$red" "2=<Разделитель>" "3=$blue")" "$(stored_order)"
