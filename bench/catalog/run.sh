#!/usr/bin/env bash
# Prints the cost of BuildButtons over 200 shortcuts against the serial shell work of the same
# scan alone (aim at most 1.0x), over 1,000 against 200 (aim at most 5.5x), and the GDI objects
# a shortcut holds, its picture included (aim at most 1), as figure lines (bench/Figure.h).
#
#   bench/catalog/run.sh [ROUNDS]
#
# Needs the Windows build of $LUMIO_BENCH_PRESET (win64 by default) in build/ (or in
# $LUMIO_BUILD). Runs in the Wine session of DISPLAY and WINEPREFIX when both are set, else in a
# private one like the tests'.
set -euo pipefail
# shellcheck source=bench/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine.sh"
bench_under_wine bench_catalog.exe "$@"
