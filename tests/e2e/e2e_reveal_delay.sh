# RevealDelay 300: the pointer passing over the top row, there for less than 300 ms, brings no
# bar; resting there brings it, not before the delay.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

top_edge() { probe -c TMainFrm geom LumioPanel | awk '{print $2}'; }
top_is() { [[ $(top_edge) == "$1" ]]; }
app_window_hidden() { ! probe -c TApplication visible "Lumio Panel" >/dev/null; }
hook_saw() { (cd "$LUMIO_BIN" && wine edgerecord.exe wait "$1" "$2" 5000) >/dev/null; }

set_setting RevealDelay 300
set_setting AutoHide 0
start_panel
require "the hook is installed" wait_for 20 app_window_hidden
pointer_to 512 400
require "the hook runs in the desktop's process" hook_saw 512 400

for _ in 1 2 3; do
    xdotool mousemove 300 0 sleep 0.05 mousemove 300 200
    hook_saw 300 200 || true
done
sleep 0.6
expect_eq "passing over the top row brings no bar" -31 "$(top_edge)"

log="$E2E_TMP/rest.txt"
record_timeline 3000 "$log"
pointer_to 512 0
start=$(date +%s%N)
check "resting on the top row brings the bar" wait_for 5 top_is 0
wait "$TIMELINE_PID" || true
first_move=$(awk '$2 != -31 {print int($1); exit}' "$log")
note "timeline: $(tr '\n' ' ' <"$log")"
check "not before the delay (the slide began at ${first_move:-?} ms of the record)" \
    test "${first_move:-0}" -ge 250
note "in view $(( ($(date +%s%N) - start) / 1000000 )) ms after the pointer came"
check "a close ends the panel" stop_panel
