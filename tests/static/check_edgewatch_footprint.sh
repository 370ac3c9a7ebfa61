#!/usr/bin/env bash
# edgewatch.dll is loaded into every hooked process: it imports nothing but KERNEL32.dll and
# USER32.dll, and the shipped i686 file stays within 16 KiB.
set -euo pipefail
dll="$LUMIO_BIN/edgewatch.dll"
failed=0

imports=$("$OBJDUMP" -p "$dll" | awk '/^\tDLL Name:/ {print toupper($3)}' | sort | tr '\n' ' ')
if [[ "$imports" != "KERNEL32.DLL USER32.DLL " ]]; then
    echo "FAIL: imports $imports, wanted KERNEL32.dll and USER32.dll only"
    failed=1
fi

size=$(stat -c %s "$dll")
if [[ "$LUMIO_ARCH" == i686 ]] && (( size > 16384 )); then
    echo "FAIL: $size bytes, over 16 KiB"
    failed=1
fi

[[ $failed == 0 ]] && echo "edgewatch.dll ($LUMIO_ARCH): imports $imports; $size bytes"
exit $failed
