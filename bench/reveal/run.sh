#!/usr/bin/env bash
# Prints how long the bar's slides take against their nominal length, (client height + 1) x
# AnimateSpeed, for the speeds 1, 8 and 20 (the aim: within 10%).
#
# Needs the win64 build in build/ (or in $LUMIO_BUILD). Runs in the Wine session of DISPLAY and
# WINEPREFIX when both are set, else in a private one like the tests'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${LUMIO_BUILD:-$root/build}
win64_bin=$build/win64/bin
[[ -e $win64_bin/bench_slide.exe ]] || { echo "missing bench_slide.exe: build the win64 preset first" >&2; exit 1; }

# shellcheck source=../../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
session_join_or_start "$win64_bin" "$build/wine-bench"
(cd "$win64_bin" && wine bench_slide.exe)
