# The bar with its buttons, as a user sees it: one button per shortcut in the stored order, an
# empty slot for a separator, each icon drawn with its clear pixels showing the face; flat
# buttons show a frame only under the pointer, raised ones always.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/shortcut_lib.sh"

store_settings() { use_link_folder && store_order "$green" - "$red" "$blue"; }  # green, empty, red, blue
require "the shortcuts are written" make_colour_links
require "the folder and the order are stored" store_settings
set_setting AutoHide 0

# painted NAME: a screenshot in $shot shows the last button's glyph.
painted() {
    shot=$(screenshot "$1") &&
        [[ $(color_at "$shot" $(($(slot_x 4) + 3 + 8)) $((BUTTON_Y + 3 + 8))) == 0,0,255 ]]
}

# shot_in_view NAME: the bar in view, once every button has painted its glyph.
shot_in_view() {
    probe -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0 >/dev/null || return 1
    wait_for 10 painted "$1"
}

# check_glyphs: each slot's icon colour in its middle, the face at its clear corner and at the
# glyph's white column; the separator's slot all face.
check_glyphs() {
    local p colour x y=$((BUTTON_Y + 3))
    for p in 1:0,160,0 3:255,0,0 4:0,0,255; do
        colour=${p#*:} p=${p%%:*}
        x=$(($(slot_x "$p") + 3))
        expect_eq "slot $p shows its icon" "$colour" "$(color_at "$shot" $((x + 8)) $((y + 8)))"
        expect_eq "slot $p: the icon's clear corner shows the face" "$face" "$(color_at "$shot" $((x + 1)) $((y + 1)))"
        expect_eq "slot $p: the glyph's white edge shows the face" "$face" "$(color_at "$shot" $((x + 16)) $((y + 8)))"
    done
    expect_eq "the separator's slot is empty" 1 \
        "$(convert "$shot" -crop "23x23+$(slot_x 2)+$BUTTON_Y" -format '%k' info:)"
    expect_eq "nothing right of the strip" 1 \
        "$(convert "$shot" -crop "40x23+$(slot_x 5)+$BUTTON_Y" -format '%k' info:)"
}

start_panel
require "the bar is in view with its buttons painted" shot_in_view flat
note "screenshot: $shot"
face=$(color_at "$shot" 700 15)
check_glyphs
edge_x=$(slot_x 1)
expect_eq "flat: no frame away from the pointer" "$face" "$(color_at "$shot" "$edge_x" "$BUTTON_Y")"
pointer_to $((edge_x + 11)) $((BUTTON_Y + 11))
framed() { shot=$(screenshot hover) && [[ $(color_at "$shot" "$edge_x" "$BUTTON_Y") != "$face" ]]; }
check "flat: a frame under the pointer" wait_for 5 framed
note "screenshot: $shot"
pointer_to 700 300
check "a close ends the panel" stop_panel

set_setting FlatBtns 0
start_panel
require "the bar is in view with raised buttons painted" shot_in_view raised
note "screenshot: $shot"
check_glyphs
bright() { brightness "$shot" "$@"; }
face_level=$(bright 700 15)
check "raised: the top-left edge is lighter than the face" test "$(bright "$edge_x" "$BUTTON_Y")" -gt "$face_level"
check "raised: the bottom-right edge is darker than the face" \
    test "$(bright $((edge_x + 22)) $((BUTTON_Y + 22)))" -lt "$face_level"
check "a close ends the panel" stop_panel
