#!/usr/bin/env bash
# The panel's start-up time and memory against a bare Win32 program with one window of the bar's
# size (bench_startup.exe; the aims: with an empty shortcut folder start-up within 1.15x the bare
# program with the panel's libraries and at most 3 MiB more memory than the bare one; with 50
# shortcuts start-up within the bare program plus the serial shell work over them; with 200 a
# working set at most 3 MiB above the bare program with the panel's libraries).
#
#   bench/startup/run.sh [ROUNDS]
#
# Needs the Windows build of $LUMIO_BENCH_PRESET (win64 by default) in build/ (or in
# $LUMIO_BUILD). Runs in the Wine session of DISPLAY and WINEPREFIX when both are set, else in a
# private one like the tests'.
set -euo pipefail
# shellcheck source=bench/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine.sh"
bench_under_wine bench_startup.exe "$@"
