#!/usr/bin/env bash
# edgewatch.dll is loaded into every hooked process: it imports nothing but KERNEL32.dll and
# USER32.dll. (Its size limit is checked with the other shipped files.)
set -euo pipefail
dll="$LUMIO_BIN/edgewatch.dll"

imports=$("$OBJDUMP" -p "$dll" | awk '/^\tDLL Name:/ {print toupper($3)}' | sort | tr '\n' ' ')
if [[ "$imports" != "KERNEL32.DLL USER32.DLL " ]]; then
    echo "FAIL: imports $imports, wanted KERNEL32.dll and USER32.dll only"
    exit 1
fi
echo "edgewatch.dll ($LUMIO_ARCH): imports $imports"
