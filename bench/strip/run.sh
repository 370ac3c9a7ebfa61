#!/usr/bin/env bash
# Prints what a change of the strip costs against what it changes, as figure lines
# (bench/Figure.h): one shortcut added to a folder of 1,000 against a full build of 1,000 (aim
# at most 0.05x) and against the same at 10 (aim at most 2x), a drag's new order at 1,000
# against a full build (aim at most 0.05x), the longest wait of an input message during a full
# build of 1,000 (aim at most 100 ms), and the GDI and USER objects of a bar of 5,000 shortcuts,
# its chevron's menu closed and open, against one of 10 (aims at most 1.5x).
#
#   bench/strip/run.sh [ROUNDS]
#
# Needs the Windows build of $LUMIO_BENCH_PRESET (win64 by default) in build/ (or in
# $LUMIO_BUILD). Runs in the Wine session of DISPLAY and WINEPREFIX when both are set, else in a
# private one like the tests'.
set -euo pipefail
# shellcheck source=bench/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine.sh"
bench_under_wine bench_strip.exe "$@"
