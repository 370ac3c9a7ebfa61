#!/usr/bin/env bash
# Runs the edge hook benchmarks and prints their ratios:
#   natively, the transition step per call against storing the pointer position alone;
#   under Wine, mouse input through edgewatch.dll against the same input through a pass-through
#   hook of the same shape (the aim: within 5%), and the pass-through hook against no hook.
#
#   bench/edgewatch/run.sh [MOVES [ROUNDS]]     (the Wine benchmark's arguments)
#
# Needs the native and win64 builds in build/ (or in $LUMIO_BUILD). Runs in the Wine session of
# DISPLAY and WINEPREFIX when both are set, else in a private one like the tests'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${LUMIO_BUILD:-$root/build}
step_bench=$build/native/bench/edgewatch/bench_edgewatch_step
win64_bin=$build/win64/bin

for file in "$step_bench" "$win64_bin/bench_edgewatch_input.exe"; do
    [[ -e $file ]] || { echo "missing $file: build the native and win64 presets first" >&2; exit 1; }
done

"$step_bench"
echo

# shellcheck source=../../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
session_join_or_start "$win64_bin" "$build/wine-bench"
(cd "$win64_bin" && wine bench_edgewatch_input.exe "$@")
