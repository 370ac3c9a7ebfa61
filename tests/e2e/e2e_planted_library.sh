# A library planted beside tarvo.exe under a system library's name (winmm.dll, which the first
# slide needs), with Wine told to prefer a native copy where it finds one: the panel loads the
# system's library, not the planted one. A program that loads winmm.dll by its bare name from the
# same folder shows that the planted one would be taken.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

app="$E2E_TMP/app"
mkdir -p "$app"
cp "$LUMIO_BIN/tarvo.exe" "$LUMIO_BIN/edgewatch.dll" "$LUMIO_BIN/libraryholder.exe" "$app/"
cp "$LUMIO_BIN/markerlibrary.dll" "$app/winmm.dll"
mark="$app/winmm.dll.loaded"
export WINEDLLOVERRIDES="winmm=n,b"

(cd "$app" && wine libraryholder.exe winmm.dll 0) >/dev/null 2>&1 || true
require "a bare-name load from the folder takes the planted library" test -e "$mark"
rm -f "$mark"

PANEL_FOLDER=$app
set_setting Animated 1
set_setting AnimateSpeed 1
set_setting AutoHide 0
start_panel
require "the bar slides into view" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
in_view() { probe_has "^-?[0-9]+ 0 " -c TMainFrm geom LumioPanel; }
check "the bar is in view" wait_for 5 in_view
check "the planted library is not loaded" test ! -e "$mark"
check "a close ends the panel" stop_panel
