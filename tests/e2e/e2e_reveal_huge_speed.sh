# A hand-edited AnimateSpeed of 0x7FFFFFFF: the bar still slides into view within the time of the
# slowest speed the settings dialog offers, the panel keeps answering, and its exit leaves the
# stored value as it was.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"

set_setting AnimateSpeed 0x7FFFFFFF
set_setting AutoHide 0

top_edge() { probe -c TMainFrm geom LumioPanel | awk '{print $2}'; }

start_panel
started=$(date +%s%N)
check "the show request is answered" probe_ok -c TMainFrm send LumioPanel WM_SHOWPANEL 1 0
took=$((($(date +%s%N) - started) / 1000000))
note "the slide in took $took ms"
expect_eq "the bar arrives" 0 "$(top_edge)"
check "within 10 s" test "$took" -lt 10000
check "the hide request is answered" probe_ok -c TMainFrm send LumioPanel WM_HIDEPANEL
expect_eq "the bar goes" -31 "$(top_edge)"

check "a close ends the panel" stop_panel
stored=$(wine reg query "$SETTINGS_KEY" /v AnimateSpeed 2>/dev/null | tr -d '\r')
check "AnimateSpeed is stored as it was" grep -Eq '^ +AnimateSpeed +REG_DWORD +0x7fffffff$' <<<"$stored"
