#!/usr/bin/env bash
# The real X pointer moves over Wine's desktop, a window of another process; edgewatch.dll,
# loaded there by the system, tells the stand-in panel when the pointer reaches row 0 and when it
# leaves the 31-row band below it.
source "$LUMIO_E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/edge_lib.sh"

start_edgepanel 31

# The desktop's process attaches at its first mouse message with the hook set, which clears
# Shown: let that happen below the band before the sequence starts.
pointer_step 500 400 "" "below the band"

pointer_step 500 0 "show" "arrival"
pointer_step 620 0 "show" "sideways in row 0"
click 620 0
pointer_step 700 0 "show" "a click and a move in row 0"
pointer_step 700 15 "show" "into the band"
pointer_step 700 31 "show" "the band's last row"
pointer_step 700 32 "show hide" "departure"
pointer_step 700 300 "show hide" "further below"

pointer_step 700 0 "show hide show" "arrival again"
pointer_step 700 20 "show hide show" "into the band"
pointer_step 700 0 "show hide show show" "back to row 0 from the band"
pointer_step 700 767 "show hide show show hide" "one jump to the bottom"
pointer_step 300 0 "show hide show show hide show" "one jump to row 0"

# One more process loading the library while Shown is set: the departure that follows is lost,
# the next arrival counts again.
record=$(edge_record load)
check "a further attach resets Shown and LastY ($record)" \
    grep -q "Shown=0 Hidden=1 Reserved=0 LastX=300 LastY=1" <<<"$record"
pointer_step 300 500 "show hide show show hide show" "departure after the further attach"
pointer_step 300 0 "show hide show show hide show show" "arrival after the further attach"
pointer_step 300 10 "show hide show show hide show show" "into the band"
