# A message box during start-up, here the error box of a wrong-typed setting: the activation
# that takes the application window (and so its taskbar button) away happens inside the box,
# and it stays away once the box is dismissed, while the bar still slides into view.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

TITLE="Lumio Panel"

error_box_up() { probe -c '#32770' visible "$TITLE" >/dev/null; }
# The application window is there, and hidden: probe's "visible" fails for a hidden window.
app_window_hidden() {
    probe -c TApplication find "$TITLE" >/dev/null && ! probe -c TApplication visible "$TITLE" >/dev/null
}

wine reg add "$SETTINGS_KEY" /v BtnAlign /t REG_SZ /d right /f >/dev/null

launch_panel
require "the error box comes up" wait_for 30 error_box_up
check "the box is dismissed with OK" probe_ok -c '#32770' click-button "$TITLE" OK
require "the bar is there" wait_for 30 panel_window

check "the bar answers" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
expect_eq "it comes into view" "0 0 1024 31 1024 31" "$(probe -c TMainFrm geom LumioPanel)"
check "the application window is hidden: no taskbar button" app_window_hidden

check "a close ends the panel" stop_panel
