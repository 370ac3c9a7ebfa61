# "О программе..." from the real menu: the dialog shows the program's title, the version of
# the file's own resource, the emblem drawn with its transparent pixels showing the dialog's
# face, and the contact address; Enter closes it and the bar goes on.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

CAPTION="О программе..."
about_up() { probe_ok -c TAboutFrm wait "$CAPTION" 200; }
about_gone() { ! probe_ok -c TAboutFrm visible "$CAPTION"; }
texts() { probe -c TAboutFrm windows | sed -n 's/^  child .* text=//p'; }

start_panel
probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
click 700 15 3
require "the menu opens on the bar" wait_for 5 menu_open
choose_menu_item 3
require "the About dialog opens" wait_for 10 about_up

shown=$(texts)
for text in "Lumio Panel" "Версия:" "1.0.0. Build 3." "Отзывы и пожелания направляйте по адресу:" \
            "lumio@norvane.test" "OK"; do
    check "it shows \"$text\"" grep -Fxq -- "$text" <<<"$shown"
done

read -r left top width height client_width client_height < <(probe -c TAboutFrm geom "$CAPTION")
expect_eq "its client area is 310 x 163" "310 163" "$client_width $client_height"
# The client area sits inside an equal frame left, right and below.
frame=$(((width - client_width) / 2))
x0=$((left + frame))
y0=$((top + height - client_height - frame))
shot=$(screenshot dialog)
note "screenshot: $shot"
face=$(color_at "$shot" $((x0 + 300)) $((y0 + 5)))
check "a transparent corner of the emblem shows the face ($face)" \
    test "$(color_at "$shot" $((x0 + 14)) $((y0 + 12)))" == "$face"
middle=$(color_at "$shot" $((x0 + 13 + 61)) $((y0 + 11 + 100)))
check "the emblem's middle is drawn ($middle)" test "$middle" != "$face"
check "the middle is not black" test "$middle" != "0,0,0"

keys Return
check "Enter closes it" wait_for 10 about_gone
check "the bar still answers" probe_ok -c TMainFrm send LumioPanel WM_HIDEPANEL
check "a close ends the panel" stop_panel
