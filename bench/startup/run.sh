#!/usr/bin/env bash
# The panel's start-up time and memory against a bare Win32 program with one window of the bar's
# size (bench_startup.exe; the aims: start-up within 1.25x and at most 3 MiB more memory with an
# empty shortcut folder).
#
#   bench/startup/run.sh [ROUNDS]
#
# Needs the win64 build in build/ (or in $LUMIO_BUILD). Runs in the Wine session of DISPLAY and
# WINEPREFIX when both are set, else in a private one like the tests'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${LUMIO_BUILD:-$root/build}
win64_bin=$build/win64/bin
[[ -e $win64_bin/bench_startup.exe ]] || { echo "missing bench_startup.exe: build the win64 preset first" >&2; exit 1; }

# shellcheck source=../../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
session_join_or_start "$win64_bin" "$build/wine-bench"
(cd "$win64_bin" && wine bench_startup.exe "$@")
