# The scenes of docs/take_screenshots.sh, driven like the end-to-end scenarios (tests/e2e/lib.sh)
# in its Wine session; LUMIO_DOCS is the folder the pictures go to.
# shellcheck source=tests/e2e/lib.sh
source "$LUMIO_E2E_LIB"
# shellcheck source=tests/e2e/shortcut_lib.sh
source "$(dirname "$LUMIO_E2E_LIB")/shortcut_lib.sh"
: "${LUMIO_DOCS:?}"

# A folder with a plain name, for the dialog's picture.
LINK_DIR=$WINEPREFIX/drive_c/Ярлыки
LINK_DIR_WIN='C:\Ярлыки'
rm -rf "$LINK_DIR"
mkdir -p "$LINK_DIR"
system='C:\windows\system32'
make_link "Блокнот" 'C:\windows\notepad.exe' "" "Простой текстовый редактор"
make_link "Редактор реестра" 'C:\windows\regedit.exe'
make_link "Командная строка" "$system\\cmd.exe"
make_link "Файлы" "$system\\winefile.exe"
make_link "Диспетчер задач" "$system\\taskmgr.exe"
make_link "Сапёр" "$system\\winemine.exe"
make_link "Браузер" 'C:\Program Files\Internet Explorer\iexplore.exe'
use_link_folder
store_order 'C:\windows\notepad.exe' "$system\\cmd.exe" "$system\\winefile.exe" - \
    "$system\\taskmgr.exe" 'C:\windows\regedit.exe' - "$system\\winemine.exe" \
    'C:\Program Files\Internet Explorer\iexplore.exe'
set_setting HintBtn 1
set_setting DescHint 1
set_setting AutoHide 0

start_panel
pointer_to 500 0
require "the bar comes into view" wait_for 10 probe_has '^[0-9-]+ 0 ' -c TMainFrm geom LumioPanel
pointer_to $(($(slot_x 1) + 11)) $((BUTTON_Y + 11))
sleep 1.5   # the hint's pause, and its fade
shot=$(screenshot bar)
convert "$shot" -crop 420x72+0+0 +repage "$LUMIO_DOCS/bar.png"
note "the bar: $LUMIO_DOCS/bar.png"

CAPTION="Настройка"
click 60 15 3
require "the menu opens" wait_for 5 menu_open
choose_menu_item 1
require "the settings dialog opens" wait_for 10 probe_ok -c TParamsFrm wait "$CAPTION" 200
read -r left top width height client_width client_height < <(probe -c TParamsFrm geom "$CAPTION")
frame=$(((width - client_width) / 2))   # as wide left, right and below the client area
click $((left + frame + 8 + 95)) $((top + height - client_height - frame + 8 + 10))   # its tab
sleep 0.5
shot=$(screenshot settings)
convert "$shot" -crop "${width}x${height}+${left}+${top}" +repage "$LUMIO_DOCS/settings.png"
note "the settings dialog: $LUMIO_DOCS/settings.png"
keys Escape
check "a close ends the panel" stop_panel
