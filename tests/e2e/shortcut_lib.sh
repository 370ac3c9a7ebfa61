# Helpers of the scenarios with a shortcut folder, on top of lib.sh: the folder in the scenario's
# temporary folder, its shortcuts and icons written by tests/tools/linkmaker, the stored order,
# and the strip's geometry on the bar at 96 pixels per inch. Source after lib.sh.

LINK_DIR="$E2E_TMP/links"
mkdir -p "$LINK_DIR"
LINK_DIR_WIN=$(winepath -w "$LINK_DIR" 2>/dev/null | tr -d '\r')
BUTTONS_KEY="$SETTINGS_KEY\\Buttons"

# linkmaker ARGS...: tests/tools/linkmaker.exe (see its usage) under Wine.
linkmaker() { (cd "$LUMIO_BIN" && wine linkmaker.exe "$@"); }

# make_icon NAME R G B: a 16x16 icon file of that colour in the folder (its top-left 4x4 clear);
# prints its Windows path.
make_icon() {
    linkmaker icon "$LINK_DIR_WIN\\$1" "$2" "$3" "$4" || return 1
    echo "$LINK_DIR_WIN\\$1"
}

# make_link NAME TARGET [ARGUMENTS [DESCRIPTION [ICONFILE [INDEX]]]]: NAME.lnk in the folder.
make_link() {
    local name=$1; shift
    linkmaker link "$LINK_DIR_WIN\\$name.lnk" "$@"
}

# store_order DATA...: the stored order 1, 2, ... with these data; "-" stands for a separator.
store_order() {
    local i=0 data
    for data in "$@"; do
        i=$((i + 1))
        [[ $data != - ]] || data='<Разделитель>'
        wine reg add "$BUTTONS_KEY" /v "$i" /t REG_SZ /d "$data" /f >/dev/null || return 1
    done
}

# make_colour_links: the shortcuts Red, Green and Blue to icon files of those colours, which are
# their targets and icons; $red, $green and $blue are the icons' paths.
make_colour_links() {
    red=$(make_icon red.ico 255 0 0) && green=$(make_icon green.ico 0 160 0) &&
        blue=$(make_icon blue.ico 0 0 255) &&
        make_link Red "$red" && make_link Green "$green" && make_link Blue "$blue"
}

# The stored order as "NAME=DATA" lines, read from an export (reg query shows no Cyrillic).
stored_order() {
    local file="$E2E_TMP/order.reg"
    rm -f "$file"
    wine reg export "$BUTTONS_KEY" "$(winepath -w "$file" | tr -d '\r')" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p' |
        sed 's/\\\\/\\/g' | sort
}

use_link_folder() { wine reg add "$SETTINGS_KEY" /v LnkDir /t REG_SZ /d "$LINK_DIR_WIN" /f >/dev/null; }

# slot_x POSITION: the screen x of a slot's left edge with the strip aligned left; the buttons'
# top edge is at y 5 (the strip at 1, the buttons 4 below it), their glyphs 3 pixels in.
slot_x() { echo $((128 + ($1 - 1) * 23)); }
BUTTON_Y=5

# order_is NAME R,G,B...: a fresh screenshot NAME shows these glyph colours in slots 1, 2, ...;
# $shot is its path
order_is() {
    local name=$1 p=0 colour; shift
    shot=$(screenshot "$name") || return 1
    for colour in "$@"; do
        p=$((p + 1))
        [[ $(color_at "$shot" $(($(slot_x "$p") + 3 + 8)) $((BUTTON_Y + 3 + 8))) == "$colour" ]] || return 1
    done
}

# use_start_recorder: shortcuts may start tests/tools/startrecorder, $RECORDER, with the record
# file $RECORD_WIN as their first argument: each start appends a line "started ARGUMENTS".
use_start_recorder() {
    RECORD="$E2E_TMP/started.txt"
    RECORD_WIN=$(winepath -w "$RECORD" | tr -d '\r')
    RECORDER=$(winepath -w "$LUMIO_BIN/startrecorder.exe" | tr -d '\r')
}
starts() { [[ -e $RECORD ]] && tr -d '\r' <"$RECORD" | grep -c . || echo 0; }
starts_are() { [[ $(starts) == "$1" ]]; }

# make_recorded_links ICON R G B ARGS1 ARGS2 ARGS3: the shortcuts One, Two and Three, each with a
# 16x16 icon of that colour, start the recorder with ARGS1, ARGS2 and ARGS3 after the record file.
make_recorded_links() {
    local icon
    icon=$(make_icon "$1" "$2" "$3" "$4") &&
        make_link One "$RECORDER" "\"$RECORD_WIN\" $5" "" "$icon" &&
        make_link Two "$RECORDER" "\"$RECORD_WIN\" $6" "" "$icon" &&
        make_link Three "$RECORDER" "\"$RECORD_WIN\" $7" "" "$icon"
}
store_recorded_order() { use_link_folder && store_order "$RECORDER" "$RECORDER" "$RECORDER"; }

# use_three_recorded_links ICON R G B ARGS1 ARGS2 ARGS3: use_start_recorder, make_recorded_links
# with these, the folder and the order (listing order) stored, AutoHide off.
use_three_recorded_links() {
    use_start_recorder
    require "the shortcuts are written" make_recorded_links "$@"
    require "the folder and the order are stored" store_recorded_order
    set_setting AutoHide 0
}
