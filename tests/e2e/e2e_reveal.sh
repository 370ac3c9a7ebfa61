# The bar at the top screen edge with the real pointer over Wine's desktop: it slides in when the
# pointer touches row 0, stays while the pointer rests on it or moves along it beyond the
# auto-hide delay, slides away at once when the pointer goes below it, and opens its menu on a
# right click; with KeepUnderPointer 0 the delay hides it with the pointer on it.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

top_edge() { probe -c TMainFrm geom LumioPanel | awk '{print $2}'; }
top_is() { [[ $(top_edge) == "$1" ]]; }
app_window_hidden() { ! probe -c TApplication visible "Lumio Panel" >/dev/null; }

# time_of TOP FILE: the first time the bar had that top edge.
time_of() { awk -v top="$1" '$2 == top {print int($1); exit}' "$2"; }

start_panel
require "the first activation installs the hook and hides the taskbar button" \
    wait_for 20 app_window_hidden
expect_eq "at start the bar waits above the screen" -31 "$(top_edge)"

# The desktop's process loads the hook library at its first mouse message; that load resets
# the library's state, so let it happen below the band first.
hook_saw() { (cd "$LUMIO_BIN" && wine edgerecord.exe wait "$1" "$2" 5000) >/dev/null; }
pointer_to 512 400
require "the hook runs in the desktop's process" hook_saw 512 400

log="$E2E_TMP/slide-in.txt"
record_timeline 6000 "$log"
pointer_to 512 0
pointer_to 512 12    # resting on the bar, then moving along it
sleep 2.5
for x in 540 600 700 800 900 800 600 400 200 100; do pointer_to "$x" 12; sleep 0.25; done
wait "$TIMELINE_PID" || true
note "slide-in timeline: $(tr '\n' ' ' <"$log")"
in_view=$(time_of 0 "$log")
intermediate=$(awk '$2 > -31 && $2 < 0' "$log" | wc -l)
check "touching row 0 brings the bar to top 0" test -n "$in_view"
check "through intermediate positions ($intermediate seen)" test "$intermediate" -ge 3
left=$(awk -v from="${in_view:-0}" '$1 >= from && $2 != 0 {print int($1); exit}' "$log")
check "the pointer resting on the bar and moving along it keeps it in view beyond the delay" \
    test -z "$left"
check "for 5 s" top_is 0

pointer_to 512 0
require "touching row 0 again brings it back" wait_for 5 top_is 0
log="$E2E_TMP/slide-out.txt"
record_timeline 2500 "$log"
pointer_to 512 300
wait "$TIMELINE_PID" || true
note "slide-out timeline: $(tr '\n' ' ' <"$log")"
gone=$(time_of -31 "$log")
check "going below the bar sends it away at once" test -n "$gone"
if [[ -n $gone ]]; then check "well before the auto-hide delay ($gone ms)" test "$gone" -lt 1500; fi

check "the application window stays hidden: no taskbar button" app_window_hidden

pointer_to 512 300
pointer_to 512 0
require "in view for the menu" wait_for 5 top_is 0
note "screenshot: $(screenshot in-view)"
click 700 15 3
check "a right click on the bar opens its menu" wait_for 5 menu_open
keys Escape

# KeepUnderPointer 0: the delay hides the bar whether or not the pointer is over it.
stop_panel
set_setting KeepUnderPointer 0
start_panel
require "started again" wait_for 20 app_window_hidden
pointer_to 500 420
require "the hook runs in the desktop's process" hook_saw 500 420
log="$E2E_TMP/slide-in-0.txt"
record_timeline 4000 "$log"
pointer_to 512 0
pointer_to 512 12
wait "$TIMELINE_PID" || true
note "KeepUnderPointer 0 timeline: $(tr '\n' ' ' <"$log")"
in_view=$(time_of 0 "$log")
hidden=$(awk -v from="${in_view:-0}" '$1 >= from && $2 == -31 {print int($1); exit}' "$log")
check "with KeepUnderPointer 0 the delay hides the bar while the pointer rests on it" test -n "$hidden"
if [[ -n $in_view && -n $hidden ]]; then
    check "at the delay of 2000 ms ($((hidden - in_view)) ms)" \
        test $((hidden - in_view)) -ge 1800 -a $((hidden - in_view)) -le 2600
fi
