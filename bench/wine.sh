# Runs a benchmark program of the win64 build under Wine; sourced by the benchmarks' run.sh.
#
#   bench_under_wine PROGRAM ARGS...   runs PROGRAM of build/win64/bin (or of $LUMIO_BUILD's) in
#                                      its folder, in the Wine session of DISPLAY and WINEPREFIX
#                                      when both are set, else in a private one like the tests'
bench_under_wine() {
    local build=${LUMIO_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}
    local bin=$build/win64/bin
    [[ -e $bin/$1 ]] || { echo "missing $bin/$1: build the win64 preset first" >&2; return 1; }
    # shellcheck source=scripts/wine-session.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine-session.sh"
    session_join_or_start "$bin" "$build/wine-bench" || return 1
    (cd "$bin" && wine "$@")
}
