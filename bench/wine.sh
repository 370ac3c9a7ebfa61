# Runs a benchmark program of a Windows build under Wine; sourced by the benchmarks' run.sh.
#
#   bench_under_wine PROGRAM ARGS...   runs PROGRAM of build/$LUMIO_BENCH_PRESET/bin (win64 by
#                                      default, win32 for the shipped i686 build; under
#                                      $LUMIO_BUILD if set) in its folder, in the Wine session
#                                      of DISPLAY and WINEPREFIX when both are set, else in a
#                                      private one like the tests'
bench_preset() { echo "${LUMIO_BENCH_PRESET:-win64}"; }

bench_arch() { [[ $(bench_preset) == win32 ]] && echo i686 || echo x86_64; }

bench_under_wine() {
    local build=${LUMIO_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}
    local bin
    bin=$build/$(bench_preset)/bin
    [[ -e $bin/$1 ]] || { echo "missing $bin/$1: build the $(bench_preset) preset first" >&2; return 1; }
    # shellcheck source=scripts/wine-session.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine-session.sh"
    session_join_or_start "$bin" "$(session_prefix "$build" "$(bench_arch)")" "$(bench_arch)" || return 1
    (cd "$bin" && wine "$@")
}
