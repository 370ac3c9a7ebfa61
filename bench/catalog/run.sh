#!/usr/bin/env bash
# Prints the cost of BuildButtons over 200 shortcuts against the shell work of the same scan
# alone, as a line "figure: catalog-build measured=<ratio> aim=1.2 met=yes|no".
#
#   bench/catalog/run.sh [ROUNDS]
#
# Needs the win64 build in build/ (or in $LUMIO_BUILD). Runs in the Wine session of DISPLAY and
# WINEPREFIX when both are set, else in a private one like the tests'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${LUMIO_BUILD:-$root/build}
win64_bin=$build/win64/bin
[[ -e $win64_bin/bench_catalog.exe ]] || { echo "missing bench_catalog.exe: build the win64 preset first" >&2; exit 1; }

# shellcheck source=../../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
session_join_or_start "$win64_bin" "$build/wine-bench"
(cd "$win64_bin" && wine bench_catalog.exe "$@")
