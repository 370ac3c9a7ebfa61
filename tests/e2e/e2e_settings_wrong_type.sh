# A stored setting of the wrong type: at start the error box shows the registry's message, and
# once it is dismissed the bar is there and works; its exit leaves the stored settings as they
# were, the bad value included.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

TITLE="Lumio Panel"
MESSAGE="Failed to get data for 'AnimateSpeed'"

# The visible dialog box titled $TITLE as the probe lists it: its window line and its controls.
error_box() {
    probe -c '#32770' windows | awk -v end=" visible=1 " -v title=" text=$TITLE" '
        /^window / { inbox = index($0, end) && substr($0, length($0) - length(title) + 1) == title }
        inbox'
}
error_box_up() { error_box | grep -q '^  child '; }

wine reg add "$SETTINGS_KEY" /v AnimateSpeed /t REG_SZ /d fast /f >/dev/null

launch_panel
require "the error box comes up" wait_for 30 error_box_up
texts=$(error_box | sed -n 's/^  child .* text=//p')
check "its text is exactly \"$MESSAGE\"" grep -Fxq -- "$MESSAGE" <<<"$texts"
check "the box is dismissed with OK" probe_ok -c '#32770' click-button "$TITLE" OK

check "the bar is there" wait_for 30 panel_window
check "the bar answers" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
expect_eq "it comes into view" "0 0 1024 31 1024 31" "$(probe -c TMainFrm geom LumioPanel)"

check "a close ends the panel" stop_panel
stored=$(wine reg query "$SETTINGS_KEY" /v AnimateSpeed 2>/dev/null | tr -d '\r')
check "the exit left AnimateSpeed as it was stored" \
    grep -Eq '^ +AnimateSpeed +REG_SZ +fast$' <<<"$stored"
