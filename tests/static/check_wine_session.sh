#!/usr/bin/env bash
# The Wine session's servers (scripts/wine-session.sh), for the build's architecture: a run never
# ends a wineserver it did not start while that server's run lives, nor one that no run of these
# scripts started; it ends the one that a run left behind when it died.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
arch=x86_64
[[ ${LUMIO_ARCH:-} != i686 ]] || arch=i686
work=$(mktemp -d)
started=()   # processes this check started itself, ended at exit
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        { wait "$pid"; } 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# shellcheck source=scripts/wine-session.sh
source "$root/scripts/wine-session.sh"

# The prefixes are made ones: no Wine program runs.
made_prefix() { mkdir -p "$1" && touch "$1/.lumio-ready"; }
# session_in PREFIX: a run of its own starts a session on PREFIX and stops it.
session_in() {
    made_prefix "$1"
    (SESSION_PIDS=(); trap session_stop EXIT; session_start_wine "$1" "$arch")
}
# holding_run PREFIX: a run that starts a session on PREFIX and holds it until it is killed.
holding_run() {
    made_prefix "$1"
    SESSION_PIDS=()
    session_start_wine "$1" "$arch" && exec sleep 600
}
# run_fails PREFIX LOG: a run on PREFIX cannot start its session; its messages go to LOG.
run_fails() { ! session_in "$1" 2>"$2"; }
server_of() { read -r _ server <"$1.session" && echo "${server%%:*}"; }
serving() { WINEPREFIX=$1 session_server_running; }
not_serving() { ! serving "$1"; }

# A live run holds the prefix; a second run on it fails and leaves its server alone.
holding_run "$work/held" >"$work/held.log" 2>&1 &
holder=$!
started+=("$holder")
wait_for 30 test -s "$work/held.session"
first_server=$(server_of "$work/held")
check "a second run on a held prefix fails" run_fails "$work/held" "$work/second.log"
check "and says why" grep -q "in use by the run of process $holder" "$work/second.log"
check "the first run's server lives on" running "$first_server"

# The run dies without stopping its server: the next run ends that server and starts its own.
kill -KILL "$holder"
{ wait "$holder"; } 2>/dev/null || true
check "the dead run's server outlived it" running "$first_server"
check "a run after it starts" session_in "$work/held"
check "having ended the left server" ended "$first_server"
check "and stopped its own" not_serving "$work/held"

# A server that no run of these scripts started is left alone.
mkdir -p "$work/foreign"
(export WINEPREFIX=$work/foreign; session_wine_environment "$WINEPREFIX" "$arch"
 exec wineserver -f -p) </dev/null >/dev/null 2>&1 &
foreign=$!
started+=("$foreign")
wait_for 20 session_server_listening "$foreign"
check "a run on a prefix with a foreign server fails" run_fails "$work/foreign" "$work/foreign.log"
check "and says how to end it" grep -q "wineserver -k" "$work/foreign.log"
check "the foreign server lives on" running "$foreign"

((failures == 0)) || exit 1
echo "wine session ($arch): live and foreign servers kept, a dead run's server ended"
