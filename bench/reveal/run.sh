#!/usr/bin/env bash
# Prints how long the bar's slides take against their nominal length, (client height + 1) x
# AnimateSpeed, for the speeds 1, 8 and 20 (the aim: within 10%).
#
# Needs the Windows build of $LUMIO_BENCH_PRESET (win64 by default) in build/ (or in
# $LUMIO_BUILD). Runs in the Wine session of DISPLAY and WINEPREFIX when both are set, else in a
# private one like the tests'.
set -euo pipefail
# shellcheck source=bench/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine.sh"
bench_under_wine bench_slide.exe
