# Helpers of the edge hook scenarios, on top of lib.sh: a stand-in panel (tests/tools/edgepanel)
# that logs the messages edgewatch.dll sends it, and the shared record read by
# tests/tools/edgerecord. Source after lib.sh.

EDGE_PANEL_LOG="$E2E_TMP/edgepanel.log"

# start_edgepanel HEIGHT: the stand-in panel with the hook installed for that height.
start_edgepanel() {
    (cd "$LUMIO_BIN" && exec wine edgepanel.exe "$1" 200) </dev/null >"$EDGE_PANEL_LOG" 2>&1 &
    E2E_PIDS+=($!)
    require "the stand-in panel installs the hook" wait_for 30 grep -qx ready "$EDGE_PANEL_LOG"
}

# edge_record ARGS...: tests/tools/edgerecord.exe (see its usage) under Wine.
edge_record() { (cd "$LUMIO_BIN" && wine edgerecord.exe "$@"); }

# The messages the stand-in panel has received so far, e.g. "show hide show".
panel_received() { sed -n '/^ready$/,${/^ready$/d;p}' "$EDGE_PANEL_LOG" | tr -d '\r' | xargs; }
panel_received_is() { [[ $(panel_received) == "$1" ]]; }

# pointer_step X Y MESSAGES WHAT: moves the real pointer to (X, Y), waits until the hook has
# seen it there, then until the panel has received MESSAGES in all. A message sent by mistake
# shows up at the latest in the next step: the hook's calls in one thread run in order.
pointer_step() {
    local x=$1 y=$2 want=$3 what=$4 seen
    pointer_to "$x" "$y"
    if ! seen=$(edge_record wait "$x" "$y" 10000); then
        fail "$what: the hook sees the pointer at ($x,$y): $seen"
        return
    fi
    wait_for 10 panel_received_is "$want" || true
    expect_eq "$what ($x,$y): the panel has received '$want'" "$want" "$(panel_received)"
}
