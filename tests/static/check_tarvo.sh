# Static checks of tarvo.exe (objdump): machine, GUI subsystem, SetHook imported by name from
# edgewatch.dll beside it, no MinGW runtime DLL imported (everything linked statically), the
# delay-loaded libraries absent from the import table, every delay-load entry sound: its
# address slot holding its own load stub and its name one that Wine's DLL exports, and the place
# that each imported and delay-loaded library is loaded from.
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

# Where the loader and the program take each library from. The loader takes a known DLL (the list
# of Windows 7, the oldest system the program runs on) from the system folder, and comctl32.dll
# from the Common-Controls 6 assembly that the manifest names; edgewatch.dll, the program's own,
# from the program's folder. The load hook takes each delay-loaded library by its full path in the
# system folder. Any other import would be looked for beside the program first.
known_dlls=" advapi32.dll clbcatq.dll comdlg32.dll difxapi.dll gdi32.dll iertutil.dll imagehlp.dll imm32.dll
 kernel32.dll lpk.dll msctf.dll msvcrt.dll normaliz.dll nsi.dll ole32.dll oleaut32.dll psapi.dll rpcrt4.dll
 sechost.dll setupapi.dll shell32.dll shlwapi.dll urlmon.dll user32.dll usp10.dll wininet.dll wldap32.dll
 ws2_32.dll "
search_rules() {
    local dll rule sound=0
    for dll in $dlls; do
        case $dll in
            edgewatch.dll) rule="the program's folder (the program's own library)" ;;
            comctl32.dll) rule="the manifest's Common-Controls 6 assembly"
                grep -aq 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$exe" ||
                    { rule="NOT REDIRECTED: no Common-Controls 6 in the manifest"; sound=1; } ;;
            *) if [[ $known_dlls == *" $dll "* ]]; then rule="the system folder (a known DLL)"
               else rule="BESIDE THE PROGRAM FIRST"; sound=1; fi ;;
        esac
        printf '  %-16s import   %s\n' "$dll" "$rule"
    done
    for dll in $(cut -d' ' -f1 "$delay_report" | tr '[:upper:]' '[:lower:]' | sort -u); do
        printf '  %-16s delayed  %s\n' "$dll" "the system folder by its full path (the load hook)"
    done
    # The hook (GetSystemDirectoryA, LoadLibraryExA) and the search limited at the start.
    if ! grep -qx 'kernel32.dll GetSystemDirectoryA' <<<"$imports" ||
        ! grep -qx 'kernel32.dll LoadLibraryExA' <<<"$imports" || ! grep -aq SetDefaultDllDirectories "$exe"; then
        echo "  the load hook or the start's search limit is missing"
        sound=1
    fi
    return "$sound"
}
check "every library comes from the system folder but edgewatch.dll from the program's" search_rules

if ((failures)); then
    echo "imports of $exe:"; awk '{ print "  " $0 }' <<<"$dlls"
    exit 1
fi
