# The panel window at start: out of view above the screen, full width, a borderless topmost
# popup owned by the hidden application window; in view it shows its title across the bar.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

start_panel

read -r screen_w screen_h <<<"$(probe screen)"
expect_eq "the screen is the rig's 1024x768" "1024 768" "$screen_w $screen_h"
expect_eq "left 0, top -31, as wide as the screen, 31 high; no frame around the client area" \
    "0 -31 1024 31 1024 31" "$(probe -c TMainFrm geom LumioPanel)"

style=$(probe -c TMainFrm style LumioPanel)
for fact in topmost=1 caption=0 frame=0 popup=1; do
    check "the bar's style has $fact" grep -q "\b$fact\b" <<<"$style"
done

app_window=$(probe -c TApplication find "Lumio Panel")
check "the application window owns the bar" \
    probe_has "owner=$app_window " -c TMainFrm windows

check "the bar carries the title \"Lumio Panel\"" \
    probe_has "class=[^ ]+ visible=1 .* text=Lumio Panel$" -c TMainFrm windows

check "WM_SHOWPANEL is handled" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
expect_eq "in view: at (0,0), 1024x31" "0 0 1024 31 1024 31" "$(probe -c TMainFrm geom LumioPanel)"

# The bar as a user sees it: a raised bevel around the full width, and the title in navy
# (clNavy), 16 px bold, inside its 113x17 box at (8,6).
title_painted() { shot=$(screenshot in-view) && [[ -n $(color_extent "$shot" 1024x31+0+0 0,0,128) ]]; }
wait_for 5 title_painted || true
note "screenshot: $shot"
# The face sampled right of the empty bar's hint text.
face=$(brightness "$shot" 900 15)
check "raised bevel: the top edge is lighter than the face" test "$(brightness "$shot" 512 0)" -gt "$face"
check "raised bevel: the left edge is lighter than the face" test "$(brightness "$shot" 0 15)" -gt "$face"
check "raised bevel: the bottom edge is darker than the face" test "$(brightness "$shot" 512 30)" -lt "$face"
check "raised bevel: the right edge is darker than the face" test "$(brightness "$shot" 1023 15)" -lt "$face"
expect_eq "the face runs to the right end" "$(color_at "$shot" 900 15)" "$(color_at "$shot" 1010 15)"

title=$(color_extent "$shot" 1024x31+0+0 0,0,128)
read -r title_w title_h title_x title_y <<<"$(tr 'x+' '  ' <<<"${title:-0x0+0+0}")"
note "navy pixels: ${title:-none}"
check "the title lies in its box" \
    test "$title_x" -ge 8 -a "$title_y" -ge 6 -a $((title_x + title_w)) -le 121 -a $((title_y + title_h)) -le 23
check "the title is set 16 px high (capitals 10 to 14 px)" test "$title_h" -ge 10 -a "$title_h" -le 14
check "the title is bold at that size (at least 85 px wide)" test "$title_w" -ge 85

check "a close ends the panel" stop_panel
