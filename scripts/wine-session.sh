# A private Wine session: an X server, a Wine prefix whose virtual desktop fills that screen, and
# a persistent wineserver. Sourced by scripts/test and scripts/run; bash only.
#
#   session_prefix BUILD [ARCH]   the Wine prefix of ARCH (x86_64 by default) in the build folder
#   session_start_xvfb            starts Xvfb on a free display and exports DISPLAY
#   session_start_wine PREFIX [ARCH]
#                                 prepares PREFIX and starts its wineserver (exports WINEPREFIX);
#                                 ARCH i686 runs the private 32-bit Wine (scripts/wine32.sh)
#                                 in a 32-bit prefix, x86_64 (the default) the system's Wine
#   session_start_desktop PROBE   keeps the virtual desktop up with the given keeper program
#   session_stop                  stops, by process id, everything the session started
#
# One prefix per architecture serves the tests, scripts/run, the benchmarks and the README's
# pictures: they run one at a time (scripts/tree-lock.sh, and a session's claim on its prefix),
# and each sets up the registry state it needs. A prefix costs about 650 MB and half a minute to
# make.
#
# Wine's desktop, like the Windows desktop, covers the whole screen at (0,0) and receives the
# pointer wherever no other window is.

SESSION_SCREEN_WIDTH=1024
SESSION_SCREEN_HEIGHT=768
# 0: a prefix made without the virtual desktop, whose programs meet the X server's monitors
# (the several-monitor scenarios' own prefix).
SESSION_VIRTUAL_DESKTOP=${SESSION_VIRTUAL_DESKTOP:-1}
SESSION_PIDS=()   # started processes, stopped in reverse order

session_log() { echo "[session] $*" >&2; }

session_prefix() { echo "$1/wine-${2:-x86_64}"; }

# shellcheck source=scripts/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
# shellcheck source=scripts/wine32.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine32.sh"

# Stops one started process: a polite signal, then SIGKILL if it outlives the time limit.
session_end_process() {
    local pid=$1 signal=$2 flags=$-
    set +m   # no job-control report of the signalled job
    kill "-$signal" "$pid" 2>/dev/null || true
    wait_for 15 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $flags != *m* ]] || set -m
    local kept=() p
    for p in "${SESSION_PIDS[@]}"; do [[ $p == "$pid" ]] || kept+=("$p"); done
    SESSION_PIDS=("${kept[@]}")
}

session_start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${SESSION_SCREEN_WIDTH}x${SESSION_SCREEN_HEIGHT}x24" \
         -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    SESSION_PIDS+=($!)
    if ! wait_for 20 grep -q '[0-9]' "$number_file"; then
        rm -f "$number_file"
        session_log "Xvfb did not start"
        return 1
    fi
    DISPLAY=":$(tr -dc 0-9 <"$number_file")"
    export DISPLAY
    rm -f "$number_file"
    session_log "Xvfb on $DISPLAY"
}

# PREFIX ARCH: the environment in which "wine" runs that architecture's programs in PREFIX.
session_wine_environment() {
    export WINEPREFIX=$1
    export WINEDEBUG=-all
    # No Mono or Gecko install prompts; a crash ends the process instead of waiting in winedbg;
    # a shortcut that a program saves starts no winemenubuilder (each one a Wine process with an
    # X connection: a folder of them written at once filled the X server's 256 clients, and the
    # next program could not open the display).
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    export LC_ALL=C.UTF-8                        # command lines and texts pass as UTF-8
    if [[ ${2:-x86_64} == i686 ]]; then
        export WINEARCH=win32                    # a 64-bit prefix takes no 32-bit process
        PATH="$(wine32_root)/bin:$PATH"
        [[ -x $(wine32_root)/bin/wine ]] || { session_log "no 32-bit Wine: run scripts/setup"; return 1; }
    fi
}

# Whether any server runs for the prefix. It briefly takes the server's lock: never use it while
# a server of ours is starting, which would then find the lock taken and leave.
session_server_running() { wineserver -k0 2>/dev/null; }

# The server works in its own folder and listens there once it holds the prefix's lock.
session_server_listening() { running "$1" && [[ -S /proc/$1/cwd/socket ]]; }

# A process as "pid:start time", which no later process of the same pid shares.
session_identity() {
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -ra fields <<<"${stat##*) }"
    echo "$1:${fields[19]}"
}
session_alive() { [[ $(session_identity "${1%%:*}") == "$1" ]] && running "${1%%:*}"; }

# Beside the prefix, the run that holds it: "RUN SERVER", the identities of the shell that started
# the session and of its wineserver, so that a later run tells a live run's server from a dead run's.
session_claim() { echo "$WINEPREFIX.session"; }

session_start_server() {
    wineserver -f -p </dev/null >/dev/null 2>&1 &
    local pid=$!
    SESSION_PIDS+=("$pid")
    SESSION_SERVER_PID=$pid
    wait_for 20 session_server_listening "$pid" || { session_log "wineserver did not start"; return 1; }
    local run=$BASHPID   # not inside the substitution, which is a process of its own
    echo "$(session_identity "$run") $(session_identity "$pid")" >"$(session_claim)"
}

# On SIGINT the server ends its clients, then itself.
session_stop_server() {
    session_end_process "$SESSION_SERVER_PID" INT
    rm -f "$(session_claim)"
}

# A server already serves the prefix. One that a run of these scripts started and that outlived
# it serves nobody and would keep stale state: it is ended. Any other is left alone, and the
# prefix cannot be used now.
session_end_leftover_server() {
    local run='' server=''
    read -r run server 2>/dev/null <"$(session_claim)" || true
    if [[ -n $run ]] && session_alive "$run"; then
        session_log "$WINEPREFIX is in use by the run of process ${run%%:*}"
        return 1
    fi
    if [[ -z $server ]] || ! session_alive "$server"; then
        session_log "a wineserver that no run of these scripts started serves $WINEPREFIX;" \
                    "end it (WINEPREFIX=$WINEPREFIX wineserver -k) or let it end"
        return 1
    fi
    session_log "ending the wineserver left by an ended run of $WINEPREFIX"
    local pid=${server%%:*}
    kill -INT "$pid" 2>/dev/null || true
    wait_for 15 ended "$pid" || { kill -KILL "$pid" 2>/dev/null; wait_for 5 ended "$pid"; } || true
    rm -f "$(session_claim)"
}

# Creates the prefix once; a prefix without the completion mark is a stale one and made anew.
session_create_prefix() {
    local prefix=$1
    session_log "creating Wine prefix $prefix"
    rm -rf "$prefix"
    mkdir -p "$prefix"
    session_start_server || return 1
    wine wineboot.exe -i >/dev/null 2>&1 &&
    { ((SESSION_VIRTUAL_DESKTOP == 0)) ||
      { wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null &&
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
             /d "${SESSION_SCREEN_WIDTH}x${SESSION_SCREEN_HEIGHT}" /f >/dev/null; }; } ||
        { session_log "could not set up the prefix"; session_stop_server; return 1; }
    # The desktop process read its settings before they were written: start afresh.
    session_stop_server
    touch "$prefix/.lumio-ready"
}

session_start_wine() {
    local prefix=$1
    session_wine_environment "$prefix" "${2:-x86_64}" || return 1
    mkdir -p "$prefix"
    if session_server_running; then
        session_end_leftover_server || return 1
    fi
    [[ -f $prefix/.lumio-ready ]] || session_create_prefix "$prefix" || return 1
    session_start_server
}

session_desktop_up() {
    xwininfo -root -tree 2>/dev/null |
        grep -q "Wine desktop.*${SESSION_SCREEN_WIDTH}x${SESSION_SCREEN_HEIGHT}+0+0"
}

# The desktop closes soon after its last program ends; a keeper program holds it open.
session_start_desktop() {
    local keeper=$1
    wine "$keeper" </dev/null >/dev/null 2>&1 &
    SESSION_PIDS+=($!)
    wait_for 30 session_desktop_up || { session_log "the Wine desktop did not come up"; return 1; }
    session_log "Wine desktop ${SESSION_SCREEN_WIDTH}x${SESSION_SCREEN_HEIGHT} up"
}

session_stop() {
    local pid
    while ((${#SESSION_PIDS[@]})); do
        pid=${SESSION_PIDS[-1]}
        if [[ $pid == "${SESSION_SERVER_PID:-}" ]]; then
            session_stop_server
        else
            session_end_process "$pid" TERM
        fi
    done
}

# session_join_or_start BIN PREFIX [ARCH]: uses the Wine session of DISPLAY and WINEPREFIX when
# both are set, else starts a private one of ARCH (x86_64 by default) in PREFIX that ends with
# the calling script.
session_join_or_start() {
    [[ -n ${DISPLAY:-} && -n ${WINEPREFIX:-} ]] && return 0
    trap session_stop EXIT
    session_start_xvfb && session_start_wine "$2" "${3:-x86_64}" &&
        session_start_desktop "$1/desktop_keeper.exe"
}
