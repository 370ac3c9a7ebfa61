# The bar follows its folder while it runs: a shortcut copied in appears by itself within about
# a second, a deleted one goes, and the rest keep their order; a shortcut without an icon of
# its own shows a stand-in icon.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

STAGING="$E2E_TMP/staging"
mkdir -p "$STAGING"
STAGING_WIN=$(winepath -w "$STAGING" 2>/dev/null | tr -d '\r')

make_links() {
    red=$(make_icon red.ico 255 0 0) && green=$(make_icon green.ico 0 160 0) &&
        blue=$(make_icon blue.ico 0 0 255) &&
        make_link Red "$red" && make_link Green "$green" &&
        linkmaker link "$STAGING_WIN\\Blue.lnk" "$blue" &&
        linkmaker link "$STAGING_WIN\\Plain.lnk" 'C:\windows\system32\control.exe'
}
require "the shortcuts are written" make_links
store_settings() { use_link_folder && store_order "$green" "$red"; }
require "the folder and the order are stored" store_settings
set_setting AutoHide 0

# slot_colour POSITION: the colour in the middle of a slot's glyph in a fresh screenshot.
slot_colour() {
    shot=$(screenshot "$2") || return 1
    color_at "$shot" $(($(slot_x "$1") + 3 + 8)) $((BUTTON_Y + 3 + 8))
}
# shows POSITION R,G,B NAME: the slot's glyph shows that colour.
shows() { [[ $(slot_colour "$1" "$3") == "$2" ]]; }

start_panel
probe -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 >/dev/null
first_two() { shows 1 0,160,0 start && shows 2 255,0,0 start; }
require "the bar shows green, red" wait_for 10 first_two

cp "$STAGING/Blue.lnk" "$LINK_DIR/"
started=$(date +%s%N)
check "a shortcut copied into the folder appears in the last slot" wait_for 3 shows 3 0,0,255 copied
note "it showed after $((($(date +%s%N) - started) / 1000000)) ms; screenshot: $E2E_ARTIFACTS/$E2E_NAME-copied.png"

rm "$LINK_DIR/Red.lnk"
closed_up() { shows 2 0,0,255 deleted && shows 1 0,160,0 deleted; }
check "a deleted shortcut goes and the rest close up in their order" wait_for 3 closed_up
freed() { [[ $(slot_colour 3 deleted) != 0,0,255 ]]; }
check "nothing is left in the freed slot" wait_for 3 freed

cp "$STAGING/Plain.lnk" "$LINK_DIR/"
# stand_in: the third slot's glyph is painted, not the bare face.
stand_in() {
    shot=$(screenshot stand-in) || return 1
    [[ $(convert "$shot" -crop "17x17+$(($(slot_x 3) + 3))+$((BUTTON_Y + 3))" -format '%k' info:) -gt 2 ]]
}
check "a shortcut to a program without an icon shows a stand-in icon" wait_for 3 stand_in
note "screenshot: $E2E_ARTIFACTS/$E2E_NAME-stand-in.png"
check "a close ends the panel" stop_panel
