# The rig of the several-monitor scenarios, sourced in place of lib.sh (which it sources): Xorg
# with the dummy driver on a display of its own, one X screen with the outputs DUMMY0 (1024x768,
# the primary) and DUMMY1 (800x600 at its right), a Wine prefix of the session's architecture
# made without a virtual desktop (Wine's virtual desktop is always one monitor), and its
# wineserver; all of it ended with the scenario. Without a virtual desktop a Wine process gets the
# pointer only over a window of its own: start_backdrops puts one over each monitor.
#
# Coordinates here are Windows' (the primary's top-left is 0,0); Wine puts the X root's origin
# at the virtual screen's top-left.

MONITORS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=scripts/wine-session.sh
source "$MONITORS_ROOT/scripts/wine-session.sh"

: "${WINEPREFIX:?is not set: run the scenarios through scripts/test}"
MONITORS_TMP=$(mktemp -d)
monitors_arch=x86_64
[[ ${WINEARCH:-} != win32 ]] || monitors_arch=i686

monitors_stop() {
    session_stop 2>/dev/null || true
    rm -rf "$MONITORS_TMP"
}

cat >"$MONITORS_TMP/xorg.conf" <<'EOF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
    Option "Monitor-DUMMY0" "primary"
    Option "Monitor-DUMMY1" "second"
EndSection
Section "Monitor"
    Identifier "primary"
    Modeline "1024x768" 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
    Option "PreferredMode" "1024x768"
    Option "Position" "0 0"
    Option "Enable" "true"
    Option "Primary" "true"
EndSection
Section "Monitor"
    Identifier "second"
    Modeline "800x600" 38.25 800 832 912 1024 600 603 607 624 -hsync +vsync
    Option "PreferredMode" "800x600"
    Option "Position" "1024 0"
    Option "Enable" "true"
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "primary"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 4096 4096
    EndSubSection
EndSection
EOF

# Xorg on a free display; DISPLAY is exported.
monitors_start_xorg() {
    local number_file=$MONITORS_TMP/display
    Xorg -displayfd 3 -config "$MONITORS_TMP/xorg.conf" -logfile "$MONITORS_TMP/xorg.log" -noreset \
         -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    SESSION_PIDS+=($!)
    wait_for 30 grep -q '[0-9]' "$number_file" || { echo "Xorg with the dummy driver did not start:" >&2
                                                    tail -20 "$MONITORS_TMP/xorg.log" >&2; return 1; }
    DISPLAY=":$(tr -dc 0-9 <"$number_file")"
    export DISPLAY
}

if ! { monitors_start_xorg &&
       SESSION_VIRTUAL_DESKTOP=0 session_start_wine "$WINEPREFIX-monitors" "$monitors_arch"; } 2>&1; then
    echo "FAIL the several-monitor rig starts"
    monitors_stop
    exit 1
fi

# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# The scenario's processes end before the server and the X server they run on.
monitors_finish() {
    local rc=$? pid
    for pid in "${E2E_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    monitors_stop
    (exit "$rc")
    e2e_finish
}
trap monitors_finish EXIT

# The monitors as Windows lists them, "left top right bottom", the primary first.
monitors_now() { probe monitors | tr -d '\r' | sort -k5r | cut -d' ' -f1-4; }
# monitors_are "L T R B" ...: the list is exactly these.
monitors_are() { [[ $(monitors_now | xargs) == "$*" ]]; }

# The virtual screen's top-left: what Wine puts at the X root's origin.
virtual_origin() { monitors_now | awk 'NR == 1 || $1 < x {x = $1} NR == 1 || $2 < y {y = $2} END {print x, y}'; }

# to_x / to_y: a Windows coordinate on the X root.
to_x() { echo $(($1 - ORIGIN_X)); }
to_y() { echo $(($1 - ORIGIN_Y)); }
read_origin() { read -r ORIGIN_X ORIGIN_Y < <(virtual_origin); }

# pointer_at X Y: the real pointer to a Windows point.
pointer_at() { xdotool mousemove "$(to_x "$1")" "$(to_y "$2")"; }

# layout ARGS...: xrandr with ARGS, then waits until Windows lists the monitors EXPECTED (set
# before the call) and tells the panel as the system would (Wine sends no WM_DISPLAYCHANGE).
layout() {
    xrandr "$@" || return 1
    wait_for 10 monitors_are "${EXPECTED[@]}" || { note "monitors: $(monitors_now | xargs)"; return 1; }
    read_origin
    ! panel_window || probe_ok -c TMainFrm send LumioPanel WM_DISPLAYCHANGE 24 0
}

# start_backdrops: a window over each monitor in a process of its own, following the monitors.
start_backdrops() {
    local log="$E2E_TMP/backdrop.${#E2E_PIDS[@]}.log"
    (cd "$LUMIO_BIN" && exec wine backdrop.exe "$@") </dev/null >"$log" 2>&1 &
    E2E_PIDS+=($!)
    BACKDROP_PID=$!
    wait_for 30 grep -q ready "$log"
}
BACKDROP_COLOUR=0,128,128

# hook_sees X Y: the pointer moved to the Windows point and seen there by the hook, and the
# foreground not left with a backdrop (X gives the focus to the window under the pointer).
backdrop_in_front() { probe foreground | grep -q 'class=LumioBackdrop'; }
hook_sees() {
    pointer_at "$1" "$2"
    (cd "$LUMIO_BIN" && wine edgerecord.exe wait "$1" "$2" 5000) >/dev/null &&
        wait_for 5 eval '! backdrop_in_front'
}

bar_geom() { probe -c TMainFrm geom LumioPanel | cut -d' ' -f1-4; }
# gone_to GEOMETRY: the bar hidden there, and the panel answering again. Without a window manager
# Wine waits up to 2 s for a window that leaves every monitor to be withdrawn, and a message the
# hook sends meanwhile is given up after its 50 ms.
panel_answers() { probe_ok -c TMainFrm send LumioPanel 0 0 0; }
gone_to() { wait_for 5 bar_is "$@" && panel_answers; }
bar_is() { [[ $(bar_geom) == "$*" ]]; }

# no_bar_shown FILE: on each monitor the rows where the bar comes in show the backdrop alone.
no_bar_shown() {
    local left top right bottom colours
    while read -r left top right bottom; do
        colours=$(convert "$1" -crop "$((right - left))x31+$(to_x "$left")+$(to_y "$top")" +repage \
                  -unique-colors -format '%w' info:)
        if [[ $colours != 1 || $(color_at "$1" "$(to_x "$left")" "$(to_y "$top")") != "$BACKDROP_COLOUR" ]]; then
            note "the top rows of the monitor at $left,$top show $colours colours"
            return 1
        fi
    done < <(monitors_now)
}

read_origin
