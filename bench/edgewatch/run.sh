#!/usr/bin/env bash
# Runs the edge hook benchmarks and prints their ratios:
#   natively, the transition step per call against storing the pointer position alone;
#   under Wine, mouse input through edgewatch.dll against the same input through a pass-through
#   hook of the same shape (the aim: within 5%), and the pass-through hook against no hook.
#
#   bench/edgewatch/run.sh [MOVES [ROUNDS]]     (the Wine benchmark's arguments)
#
# Needs the native build and the Windows build of $LUMIO_BENCH_PRESET (win64 by default) in
# build/ (or in $LUMIO_BUILD); the native step runs with the win64 one only. Runs in the Wine
# session of DISPLAY and WINEPREFIX when both are set, else in a private one like the tests'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=bench/wine.sh
source "$root/bench/wine.sh"

if [[ $(bench_preset) == win64 ]]; then
    step_bench=${LUMIO_BUILD:-$root/build}/native/bench/edgewatch/bench_edgewatch_step
    [[ -e $step_bench ]] || { echo "missing $step_bench: build the native preset first" >&2; exit 1; }
    "$step_bench"
    echo
fi

bench_under_wine bench_edgewatch_input.exe "$@"
