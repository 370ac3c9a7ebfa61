#!/usr/bin/env bash
# The shipped i686 files: tarvo.exe at most 392 KiB and edgewatch.dll at most 16 KiB, both
# stripped, and tarvo.exe's link map free of the C++ runtime's streams, locales and demangler.
# Prints a "figure:" line per file (bench/sizes/run.sh shows them) and the biggest contributors
# to tarvo.exe.
set -euo pipefail
: "${OBJDUMP:?}" "${LUMIO_BIN:?}"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# file limit-in-KiB
check_file() {
    local file=$LUMIO_BIN/$1 limit=$2
    [[ -f $file ]] || { fail "$file is missing"; return; }
    local size met=yes
    size=$(stat -c %s "$file")
    ((size <= limit * 1024)) || met=no
    echo "figure: $1 measured=$(awk -v s="$size" 'BEGIN { printf "%.1fKiB", s / 1024 }') aim=<=${limit}KiB met=$met"
    [[ $met == yes ]] || fail "$1 is $size bytes, over $limit KiB"
    "$OBJDUMP" -t "$file" | grep -qx 'no symbols' || fail "$1 carries a symbol table"
}

check_file tarvo.exe 392
check_file edgewatch.dll 16

map=$LUMIO_BIN/tarvo.map
if [[ -f $map ]]; then
    python3 "$root/scripts/link_map.py" unwanted "$map" || fail "tarvo.exe links in runtime pieces it does not use (above)"
    python3 "$root/scripts/link_map.py" top "$map" 12
else
    fail "no link map $map"
fi
exit $((failures > 0))
