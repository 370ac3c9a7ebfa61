# Helpers of the end-to-end scenarios. A scenario is a bash script that sources this file:
#
#   source "$LUMIO_E2E_LIB"
#   start_panel
#   check "the bar is topmost" probe_has "topmost=1" style LumioPanel
#
# Sourcing it resets the program's registry state, ends a panel left by an earlier scenario and
# puts the pointer in the middle of the screen.
# At exit every process the scenario started is ended and the result is reported; the exit code
# is non-zero if any check failed. Runs inside the rig's Wine session (scripts/test), which
# provides DISPLAY and WINEPREFIX; ctest provides LUMIO_BIN.
set -euo pipefail

: "${LUMIO_BIN:?is not set: the bin folder of the Windows build}"
if [[ -z ${DISPLAY:-} || -z ${WINEPREFIX:-} ]]; then
    echo "no Wine session (DISPLAY, WINEPREFIX): run the scenarios through scripts/test" >&2
    exit 1
fi

E2E_NAME=$(basename "$0" .sh)
E2E_TMP=$(mktemp -d)
E2E_ARTIFACTS=$(cd "$LUMIO_BIN/.." && pwd)/e2e-artifacts
E2E_CHECKS=0
E2E_FAILURES=0
E2E_PIDS=()       # unix pids of the Windows programs this scenario started
PANEL_PID=        # the copy of tarvo.exe started last
PANEL_FOLDER=$LUMIO_BIN   # where the panel is started from
PANEL_TEXT=LumioPanel
PANEL_CLASS=TMainFrm

# ---- reporting ----------------------------------------------------------------------------

note() { echo "    $*"; }

pass() {
    E2E_CHECKS=$((E2E_CHECKS + 1))
    echo "ok   $*"
}

fail() {
    E2E_CHECKS=$((E2E_CHECKS + 1))
    E2E_FAILURES=$((E2E_FAILURES + 1))
    echo "FAIL $*"
}

# check DESCRIPTION COMMAND...: the command must succeed; the scenario goes on either way.
check() {
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# require DESCRIPTION COMMAND...: like check, but the scenario cannot go on without it.
require() {
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; exit 1; fi
}

# expect_eq DESCRIPTION EXPECTED ACTUAL
expect_eq() {
    if [[ $2 == "$3" ]]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}

# ---- waiting ------------------------------------------------------------------------------

# wait_for SECONDS COMMAND..., running PID, ended PID
# shellcheck source=scripts/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait.sh"

# ---- the probe ----------------------------------------------------------------------------

# probe ARGS...: tests/tools/probe.exe (see its usage) under Wine.
probe() { wine "$LUMIO_BIN/probe.exe" "$@"; }

# probe_ok ARGS...: the probe succeeds; its output is dropped.
probe_ok() { probe "$@" >/dev/null; }

# probe_has PATTERN ARGS...: the probe's output contains the (extended regex) pattern.
probe_has() {
    local pattern=$1; shift
    local out
    out=$(probe "$@") || return 1
    grep -Eq -- "$pattern" <<<"$out" || { note "probe $* printed: $out"; return 1; }
}

# record_timeline MS FILE: records the bar's distinct top edges ("ms top" lines, see probe
# timeline) for MS milliseconds in the background and returns once the first sample is in FILE,
# so what follows is on the record. Wait for TIMELINE_PID before reading the whole FILE.
record_timeline() {
    probe -c "$PANEL_CLASS" timeline "$PANEL_TEXT" "$1" >"$2" &
    TIMELINE_PID=$!
    wait_for 10 test -s "$2"
}

panel_window() { probe -c "$PANEL_CLASS" find "$PANEL_TEXT" >/dev/null; }
no_panel_window() { ! panel_window; }

# ---- processes ----------------------------------------------------------------------------

# launch_panel: starts a copy of tarvo.exe of PANEL_FOLDER in the background; PANEL_PID is its
# unix pid, which is the Windows process itself (the wine launcher execs the program).
launch_panel() {
    local log="$E2E_TMP/panel.${#E2E_PIDS[@]}.log"
    (cd "$PANEL_FOLDER" && exec wine tarvo.exe) </dev/null >"$log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
}

# start_panel: launch_panel and wait for the panel window.
start_panel() {
    launch_panel
    if ! wait_for 30 panel_window; then
        fail "the panel window appears (pid $PANEL_PID)"
        sed 's/^/    panel: /' "$E2E_TMP"/panel.*.log >&2 || true
        exit 1
    fi
}

# wait_exit PID SECONDS: waits for the process to end and sets EXIT_CODE to its exit code;
# returns 1 and sets EXIT_CODE=running if it runs on. Call it in the scenario's own shell (not in
# a $(...)), which is the process's parent.
wait_exit() {
    EXIT_CODE=running
    wait_for "$2" ended "$1" || return 1
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
}

# stop_panel: closes the panel window as the system does (WM_CLOSE) and waits for the exit.
stop_panel() {
    probe -c "$PANEL_CLASS" close "$PANEL_TEXT" || return 1
    [[ -z $PANEL_PID ]] || wait_for 20 ended "$PANEL_PID"
}

# kill_panel: terminates the panel's process the way Task Manager does (no clean-up runs).
kill_panel() {
    probe -c "$PANEL_CLASS" kill "$PANEL_TEXT" || return 1
    [[ -z $PANEL_PID ]] || wait_for 20 ended "$PANEL_PID"
}

# ---- registry -----------------------------------------------------------------------------

SETTINGS_KEY='HKCU\Software\Norvane Programs\LumioPanel\1.0'

# set_setting NAME NUMBER: stores a boolean or integer setting (REG_DWORD) for the next start.
set_setting() { wine reg add "$SETTINGS_KEY" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null; }

reset_registry() {
    wine reg delete 'HKCU\Software\Norvane Programs' /f >/dev/null 2>&1 || true
    # A density that a scenario set and could not take back (it was ended).
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Run' /v LumioPanel /f \
        >/dev/null 2>&1 || true
}

# ---- pointer, keyboard, screen ------------------------------------------------------------

pointer_to() { xdotool mousemove "$1" "$2"; }

# click X Y [BUTTON]: moves the real pointer there and clicks (1 left, 3 right).
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

keys() { xdotool key "$@"; }

menu_open() { probe menu >/dev/null; }

# choose_menu_item N: in the open popup menu, picks the N-th command from the top (separators
# do not count) with the keyboard, as a user can.
choose_menu_item() {
    local downs=()
    for ((i = 0; i < $1; i++)); do downs+=(Down); done
    keys "${downs[@]}" Return
}

# screenshot NAME: the whole screen as $E2E_ARTIFACTS/<scenario>-NAME.png; prints the path.
screenshot() {
    mkdir -p "$E2E_ARTIFACTS"
    local file="$E2E_ARTIFACTS/$E2E_NAME-$1.png"
    import -window root "$file"
    echo "$file"
}

# brightness FILE X Y: the pixel's brightness, 0 to 255.
brightness() { convert "$1" -format "%[fx:int(255*p{$2,$3}.intensity+0.5)]" info:; }

# color_at FILE X Y: the pixel's colour as "R,G,B".
color_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# color_extent FILE REGION R,G,B: the bounding box "WxH+X+Y", relative to REGION (WxH+X+Y), of
# the pixels of exactly that colour within REGION; empty if there are none.
color_extent() {
    local box
    box=$(convert "$1" -crop "$2" -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
          -format '%@' info: 2>/dev/null)
    [[ $box == 0x0* ]] || echo "$box"
}

# ---- set-up and clean-up ------------------------------------------------------------------

e2e_finish() {
    local rc=$? pid
    for pid in "${E2E_PIDS[@]}"; do
        if running "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
            note "ended a program left running (pid $pid)"
        fi
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
    if ((rc != 0 && E2E_FAILURES == 0)); then
        fail "the scenario stopped with exit code $rc"
    fi
    echo "$E2E_NAME: $((E2E_CHECKS - E2E_FAILURES)) of $E2E_CHECKS checks passed"
    ((E2E_FAILURES == 0)) || exit 1
    exit 0
}
trap e2e_finish EXIT

# A panel left by an earlier scenario would hold the single-instance mutex.
if panel_window; then
    probe -c "$PANEL_CLASS" kill "$PANEL_TEXT" || true
    wait_for 10 no_panel_window || true
fi
reset_registry
pointer_to 512 384
