# One copy per logon: a second copy leaves at once and silently; after the first copy ends,
# normally or killed (its mutex abandoned), a new copy runs.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

window_count() { probe -c "$1" windows | grep -c " text=$2\$" || true; }

start_panel
first_pid=$PANEL_PID
first_window=$(probe -c TMainFrm find LumioPanel)

launch_panel
wait_exit "$PANEL_PID" 15 || true
expect_eq "a second copy exits with code 0 within seconds" 0 "$EXIT_CODE"
expect_eq "it leaves no panel window" 1 "$(window_count TMainFrm LumioPanel)"
expect_eq "it leaves no application window" 1 "$(window_count TApplication "Lumio Panel")"
expect_eq "the first copy keeps its window" "$first_window" "$(probe -c TMainFrm find LumioPanel)"
check "the first copy still answers" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0

PANEL_PID=$first_pid
require "the first copy is killed" kill_panel
start_panel
pass "after a killed copy a new copy runs"

check "the new copy ends normally" stop_panel
start_panel
pass "after a normal end a new copy runs"
check "that copy ends normally" stop_panel
