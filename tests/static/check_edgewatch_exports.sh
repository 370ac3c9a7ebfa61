#!/usr/bin/env bash
# edgewatch.dll's export directory: its own file name and exactly one export, SetHook by name,
# ordinal 1 of ordinal base 1.
set -euo pipefail
dll="$LUMIO_BIN/edgewatch.dll"
dump=$("$OBJDUMP" -p "$dll")
failed=0
expect() {  # what, actual, wanted
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1 is '$2', wanted '$3'"
        failed=1
    fi
}

expect "export directory name" "$(awk '/^Name[ \t]/ {print $3}' <<<"$dump")" edgewatch.dll
expect "ordinal base" "$(awk '/^Ordinal Base/ {print $3}' <<<"$dump")" 1
expect "address table size" \
    "$(awk '/^\tExport Address Table/ {print $4; exit}' <<<"$dump")" 00000001
expect "name table size" \
    "$(awk '/^\t\[Name Pointer\/Ordinal\] Table/ {print $4}' <<<"$dump")" 00000001
# "[   0] +base[   1] 1100 Export RVA": the first address slot is ordinal 1 and not forwarded.
expect "ordinal 1" \
    "$(sed -n '/^Export Address Table -- /,/^$/{s/^\t\[ *0\] +base\[ *\([0-9]*\)\] [0-9a-f]* \(.*\)$/\1 \2/p}' <<<"$dump")" \
    "1 Export RVA"
expect "exported names" \
    "$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/{s/^\t\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p}' <<<"$dump" | head -3)" \
    "0 SetHook"

[[ $failed == 0 ]] && echo "edgewatch.dll ($LUMIO_ARCH) exports SetHook @1 only"
exit $failed
