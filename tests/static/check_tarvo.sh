# Static checks of tarvo.exe (objdump): machine, GUI subsystem, SetHook imported by name from
# edgewatch.dll beside it, no MinGW runtime DLL imported (everything linked statically), the
# delay-loaded libraries absent from the import table and their functions named as exported.
set -euo pipefail
: "${OBJDUMP:?}" "${LUMIO_BIN:?}" "${LUMIO_ARCH:?}"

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
# The delay-load helper looks a function up by the name in the image: the DLL's export name,
# which on i686 has no stdcall decoration.
delay_names() {
    strings -a "$exe" | grep -Ex '(AlphaBlend|GetFileVersionInfoW|ShellExecuteExW|timeBeginPeriod)(@[0-9]+)?' | sort -u | xargs
}
check "delay-loaded functions named as their DLLs export them" \
    test "$(delay_names)" = "AlphaBlend GetFileVersionInfoW ShellExecuteExW timeBeginPeriod"

if ((failures)); then
    echo "imports of $exe:"; awk '{ print "  " $0 }' <<<"$dlls"
    exit 1
fi
