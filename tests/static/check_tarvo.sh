# Static checks of tarvo.exe (objdump): machine, GUI subsystem, SetHook imported by name from
# edgewatch.dll beside it, no MinGW runtime DLL imported (everything linked statically), the
# delay-loaded libraries absent from the import table, and every delay-load entry sound: its
# address slot holding its own load stub and its name one that Wine's DLL exports.
set -euo pipefail
: "${OBJDUMP:?}" "${LUMIO_BIN:?}" "${LUMIO_ARCH:?}" "${LUMIO_WINE_DLLS:?}"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

exe=$LUMIO_BIN/tarvo.exe
case $LUMIO_ARCH in
    i686) format=pei-i386 ;;
    x86_64) format=pei-x86-64 ;;
    *) echo "unknown LUMIO_ARCH $LUMIO_ARCH"; exit 1 ;;
esac

headers=$("$OBJDUMP" -p "$exe")
# "dll symbol" for every import by name, dll names in lower case.
imports=$(awk '
    /^\tDLL Name: / { dll = tolower($3); next }
    dll != "" && /^\t[0-9a-f]+\t +[0-9]+  [^ ]/ { print dll, $3 }
    /^$/ { dll = "" }' <<<"$headers")
dlls=$(grep -o 'DLL Name: .*' <<<"$headers" | cut -d' ' -f3 | tr '[:upper:]' '[:lower:]' | sort -u)

failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

check "file format $format" grep -q "file format $format" <<<"$headers"
check "GUI subsystem" grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers"
check "SetHook imported by name from edgewatch.dll" grep -qx 'edgewatch.dll SetHook' <<<"$imports"
check "edgewatch.dll lies beside tarvo.exe" test -f "$LUMIO_BIN/edgewatch.dll"
no_runtime_dll() { ! grep -Eq '^(libstdc\+\+|libgcc|libwinpthread)' <<<"$dlls"; }
check "no MinGW runtime DLL imported" no_runtime_dll
not_at_start() { ! grep -Eq '^(shell32|version|winmm|msimg32)\.dll$' <<<"$dlls"; }
check "shell32, version, winmm and msimg32 not imported at start-up" not_at_start
delay_entries() {
    python3 "$root/scripts/pe_delay_imports.py" "$exe" --exports "$LUMIO_WINE_DLLS" >"$delay_report" ||
        return 1
    local dll
    for dll in SHELL32 VERSION WINMM MSIMG32; do grep -q "^$dll.dll " "$delay_report" || return 1; done
}
delay_report=$(mktemp)
trap 'rm -f "$delay_report"' EXIT
check "delay-load entries resolve to their load stubs and to exported names" delay_entries
grep -v ' ok$' "$delay_report" || true

if ((failures)); then
    echo "imports of $exe:"; awk '{ print "  " $0 }' <<<"$dlls"
    exit 1
fi
