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

check "WM_SHOWPANEL is handled" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL
expect_eq "in view: at (0,0), 1024x31" "0 0 1024 31 1024 31" "$(probe -c TMainFrm geom LumioPanel)"
note "screenshot: $(screenshot in-view)"

check "a close ends the panel" stop_panel
