#!/usr/bin/env bash
# The shipped files' sizes against their limits (tarvo.exe 392 KiB, edgewatch.dll 16 KiB) and the
# biggest contributors to tarvo.exe, from its link map: the static check of the tests, on the
# win32 build in build/ (or in $LUMIO_BUILD).
#
#   bench/sizes/run.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${LUMIO_BUILD:-$root/build}
bin=$build/win32/bin
[[ -e $bin/tarvo.exe ]] || { echo "missing $bin/tarvo.exe: build the win32 preset first" >&2; exit 1; }

echo "the shipped i686 files in $bin:"
# A limit that is missed shows in the figures; it is no failure to measure.
LUMIO_BIN=$bin OBJDUMP=i686-w64-mingw32-objdump bash "$root/tests/static/check_shipped_size.sh" || true
