#!/usr/bin/env bash
# The release's installer run in the shipped build's Wine session, as a user and an administrator
# meet it:
# - setup.exe /S installs the files, the Start-menu shortcut (no working folder), the uninstall
#   entry and, asked to, the Run value; the installed panel starts and its bar comes into view;
# - an install over a library that another process holds for a few seconds waits it out; one held
#   longer moves the old copy aside to go at the next restart, and no restart is asked for;
# - a silent install over the running panel ends it, replaces its files, keeps its settings and
#   starts the new panel, with exit code 0;
# - uninstall.exe /S (the QuietUninstallString) returns when it is done, with exit code 0: it has
#   ended the running panel and removed everything installed, its own file moved out of the way
#   to go at the restart; the settings key stays; a library held by another process is moved out
#   of the folder to go at the restart;
# - with autostart off, no Run value is written, and the panel's first start and exit as
#   administrator write none either;
# - by the system's language, the pages are English or Russian; the Russian ones, clicked through
#   over a running panel with autostart cleared, install without a Run value and ask no restart,
#   and their finish page's ticked "Запустить Lumio Panel" starts the new panel;
# - the uninstaller's pages ask whether to remove the settings; answered yes, the settings key
#   goes, and with it the publisher's key when nothing else is in it.
# Screenshots of the Russian pages go to the build's e2e-artifacts folder.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
: "${LUMIO_VERSION:?}"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

INSTALLED_WIN='C:\Program Files\Lumio Panel'
INSTALLED="$WINEPREFIX/drive_c/Program Files/Lumio Panel"
SHORTCUT="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lumio Panel.lnk"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LumioPanel'
RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
FIRST_TIME=1500000000    # the two releases' file times
SECOND_TIME=1600000000
# No .desktop files for the shortcuts outside the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

# reg_value KEY NAME: the value's data as reg query prints it; fails if there is none.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p" | grep .
}
has_reg_value() { reg_value "$@" >/dev/null; }
no_reg_value() { ! has_reg_value "$@"; }
reg_key() { wine reg query "$1" >/dev/null 2>&1; }
no_reg_key() { ! reg_key "$1"; }

# release EPOCH: builds the release from the build's files with that file time; prints the
# installer's path.
release() {
    SOURCE_DATE_EPOCH=$1 bash "$root/scripts/package" --bin "$LUMIO_BIN" --out "$E2E_TMP/$1" |
        sed -n 's/^[0-9a-f]*  \(.*-setup\.exe\)$/\1/p'
}

# run_setup EXE ARGS...: runs it to its end; SETUP_CODE is its exit code.
run_setup() {
    SETUP_CODE=0
    (cd "$E2E_TMP" && wine "$@") </dev/null >>"$E2E_TMP/setup.log" 2>&1 || SETUP_CODE=$?
}

uninstalled() { [[ ! -e $INSTALLED ]] && no_reg_key "$UNINSTALL_KEY"; }
# run_uninstaller: uninstall.exe /S, which returns when it is done: with exit code 0, the
# installation folder and the uninstall entry gone.
run_uninstaller() {
    run_setup "$INSTALLED_WIN\\uninstall.exe" /S
    ((SETUP_CODE == 0)) || { note "uninstall.exe /S ended with exit code $SETUP_CODE"; return 1; }
    uninstalled
}
# The Start-menu shortcut's link flags (the header's dword at offset 20) have no HasWorkingDir.
shortcut_without_working_folder() {
    python3 -c 'import sys; data = open(sys.argv[1], "rb").read()
sys.exit(int.from_bytes(data[20:24], "little") & 0x10)' "$SHORTCUT"
}

file_time() { stat -c %Y "$INSTALLED/$1"; }
bar_top() { probe -c "$PANEL_CLASS" geom "$PANEL_TEXT" | cut -d' ' -f2; }
bar_in_view() { [[ $(bar_top) == 0 ]]; }
pointer_brings_bar() { pointer_to 500 0 && bar_in_view; }

# hold_library SECONDS: another process holds the installed edgewatch.dll for that long.
hold_library() {
    wine "$LUMIO_BIN/libraryholder.exe" "$INSTALLED_WIN\\edgewatch.dll" "$1" \
        </dev/null >"$E2E_TMP/holder.log" 2>&1 &
    HOLDER_PID=$!
    E2E_PIDS+=("$HOLDER_PID")
    wait_for 20 grep -q loaded "$E2E_TMP/holder.log"
}
release_library() { kill "$HOLDER_PID" && wait_for 10 ended "$HOLDER_PID"; }
# pending_copy_of FILE: whether a copy of the file in the temporary folder is to be deleted at
# the next restart (the entries of PendingFileRenameOperations end in \0; a delete has no target).
pending_copy_of() {
    local entry file
    while read -r entry; do
        file=$(wine winepath.exe -u "$entry" 2>/dev/null | tr -d '\r')
        [[ -f $file ]] && cmp -s "$file" "$1" && return 0
    done < <(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
                 /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' |
             grep -o 'C:\\users\\[^\\]*\\Temp\\[^\\]*\\0\(\\0\|$\)' | sed 's/\\0.*//')
    return 1
}

# reveal_installed_panel: starts the installed tarvo.exe and brings its bar in with the pointer.
reveal_installed_panel() {
    start_panel
    pointer_to 500 300
    wait_for 10 pointer_brings_bar
}

PANEL_FOLDER=$INSTALLED
# A run of this check that was cut short leaves its installation behind.
rm -rf "$INSTALLED" "$SHORTCUT"
wine reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1 || true

first=$(release "$FIRST_TIME")
second=$(release "$SECOND_TIME")
require "scripts/package writes the installers" test -f "$first" -a -f "$second"

# ---- a silent install with autostart ----------------------------------------------------------
run_setup "$first" /S /AUTOSTART=1
expect_eq "setup /S ends with exit code 0" 0 "$SETUP_CODE"
for file in tarvo.exe edgewatch.dll readme-ru.txt readme-en.txt uninstall.exe uninstall.bin; do
    check "it installs $file" test -f "$INSTALLED/$file"
done
check "tarvo.exe is the built file" cmp -s "$INSTALLED/tarvo.exe" "$LUMIO_BIN/tarvo.exe"
check "edgewatch.dll is the built file" cmp -s "$INSTALLED/edgewatch.dll" "$LUMIO_BIN/edgewatch.dll"
check "the Start-menu shortcut is there" test -f "$SHORTCUT"
check "it names the installed tarvo.exe" \
    python3 -c 'import sys; data = open(sys.argv[1], "rb").read(); path = sys.argv[2]
sys.exit(path.encode("utf-16-le") not in data and path.encode() not in data)' \
    "$SHORTCUT" "$INSTALLED_WIN\\tarvo.exe"
check "it pins no working folder" shortcut_without_working_folder
while IFS='|' read -r name wanted; do
    expect_eq "uninstall entry $name" "$wanted" "$(reg_value "$UNINSTALL_KEY" "$name")"
done <<EOF
DisplayName|Lumio Panel
DisplayVersion|$LUMIO_VERSION
Publisher|Norvane Programs
DisplayIcon|"$INSTALLED_WIN\\tarvo.exe",0
InstallLocation|$INSTALLED_WIN
UninstallString|"$INSTALLED_WIN\\uninstall.exe"
QuietUninstallString|"$INSTALLED_WIN\\uninstall.exe" /S
EOF
size_kib=$(($(du -sk "$INSTALLED" | cut -f1)))
size=$(($(reg_value "$UNINSTALL_KEY" EstimatedSize)))
check "EstimatedSize ($size KiB) is the folder's ($size_kib KiB)" \
    test "$size" -gt $((size_kib / 2)) -a "$size" -lt $((size_kib * 2))
expect_eq "the Run value is the panel's own" "\"$INSTALLED_WIN\\tarvo.exe\"" \
    "$(reg_value "$RUN_KEY" LumioPanel)"

# ---- installs over a library in use ----------------------------------------------------------
require "a process holds edgewatch.dll for 3 s" hold_library 3
run_setup "$second" /S
expect_eq "setup waits until it lets it go" 0 "$SETUP_CODE"
expect_eq "then replaces it" "$SECOND_TIME" "$(file_time edgewatch.dll)"
require "a process holds edgewatch.dll for a minute" hold_library 60
run_setup "$first" /S
expect_eq "setup moves it aside and asks for no restart (exit code 0)" 0 "$SETUP_CODE"
expect_eq "having replaced it" "$FIRST_TIME" "$(file_time edgewatch.dll)"
check "the old copy, moved into the temporary folder, goes at the next restart" \
    pending_copy_of "$LUMIO_BIN/edgewatch.dll"
release_library

# ---- an install over the running panel ------------------------------------------------------
# new_panel_shows_bar: a panel that the setup started (no process of this script) brings its bar.
new_panel_shows_bar() { wait_for 20 panel_window && pointer_to 500 300 && wait_for 10 pointer_brings_bar; }
set_setting HintBtn 1
check "the installed panel shows its bar" reveal_installed_panel
running_panel=$PANEL_PID
run_setup "$second" /S
expect_eq "setup over a running panel ends with exit code 0" 0 "$SETUP_CODE"
check "the running panel has ended" wait_for 5 ended "$running_panel"
expect_eq "tarvo.exe is replaced" "$SECOND_TIME" "$(file_time tarvo.exe)"
expect_eq "edgewatch.dll is replaced" "$SECOND_TIME" "$(file_time edgewatch.dll)"
check "a re-install keeps autostart" has_reg_value "$RUN_KEY" LumioPanel
check "the new panel runs and shows its bar" new_panel_shows_bar
expect_eq "the settings are kept" 0x1 "$(reg_value "$SETTINGS_KEY" HintBtn)"

# ---- a silent uninstall ---------------------------------------------------------------------
cp "$INSTALLED/uninstall.exe" "$E2E_TMP/uninstall.exe"
check "uninstall.exe /S returns with exit code 0 when the folder and the uninstall entry are gone" \
    run_uninstaller
check "it has ended the running panel" no_panel_window
check "its own file, moved into the temporary folder, goes at the next restart" \
    pending_copy_of "$E2E_TMP/uninstall.exe"
check "it removes the Start-menu shortcut" test ! -e "$SHORTCUT"
check "it removes the Run value" no_reg_value "$RUN_KEY" LumioPanel
check "it keeps the settings" reg_key "$SETTINGS_KEY"

# ---- autostart off, for a user without settings ---------------------------------------------
reset_registry
run_setup "$first" /S /AUTOSTART=0
expect_eq "setup /S /AUTOSTART=0 ends with exit code 0" 0 "$SETUP_CODE"
check "it writes no Run value" no_reg_value "$RUN_KEY" LumioPanel
start_panel
check "the panel's first exit" stop_panel
check "writes no Run value either" no_reg_value "$RUN_KEY" LumioPanel
run_setup "$first" /S /AUTOSTART=2
check "setup refuses /AUTOSTART=2 (exit code $SETUP_CODE)" test "$SETUP_CODE" -ne 0
check "uninstall /S cleans up" run_uninstaller

# ---- the pages ------------------------------------------------------------------------------
# setup_page TITLE TEXT: a setup window of that title comes to show a control with the text
# (an extended regex).
setup_shows() {
    local windows
    windows=$(probe windows) || return 1
    grep -q "^window .* class=#32770 visible=1 .* text=$1 \?\$" <<<"$windows" &&
        grep -Eq "^  child .* text=$2\$" <<<"$windows"
}
setup_page() { wait_for 10 setup_shows "$@"; }
# The system's language is the Unix locale's, for the programs started under it. The Russian
# pages install over a running panel that starts with Windows.
LC_ALL=en_US.UTF-8 wine "$first" </dev/null >>"$E2E_TMP/setup.log" 2>&1 &
setup_pid=$!
E2E_PIDS+=("$setup_pid")
check "an English system gets English pages" setup_page "Lumio Panel Setup" "Welcome to.*"
kill "$setup_pid" 2>/dev/null
wait_for 10 ended "$setup_pid" || true

run_setup "$second" /S /AUTOSTART=1
set_setting HintBtn 1
check "the panel runs before the pages" reveal_installed_panel
running_panel=$PANEL_PID
LC_ALL=ru_RU.UTF-8 wine "$first" </dev/null >>"$E2E_TMP/setup.log" 2>&1 &
setup_pid=$!
E2E_PIDS+=("$setup_pid")
title="Установка Lumio Panel"
pages=("Вас приветствует.*" "Выбор папки установки" "Запуск вместе с Windows")
for ((page = 0; page < ${#pages[@]}; page++)); do
    check "a Russian system gets Russian page $((page + 1))" setup_page "$title" "${pages[page]}"
    note "page $((page + 1)): $(screenshot "page-$((page + 1))")"
    ((page == ${#pages[@]} - 1)) || keys Return
done
# Ticked as the installed panel starts with Windows: the click clears it.
probe_ok click-button "$title" "Запускать Lumio Panel при загрузке Windows (для всех пользователей)"
keys Return
check "the last page says it is installed" setup_page "$title" "Lumio Panel установлена"
note "the last page: $(screenshot page-4)"
check "it offers to start the panel, ticked" setup_page "$title" "Запустить Lumio Panel"
check "ticked" probe_has "checked=1 text=Запустить Lumio Panel\$" windows
no_restart_question() { ! probe windows | grep -q "text=Да, перезагрузить ПК сейчас"; }
check "and asks no restart" no_restart_question
check "the old panel has ended" ended "$running_panel"
keys Return
check "the setup ends" wait_for 20 ended "$setup_pid"
check "the ticked box starts the new panel" new_panel_shows_bar
expect_eq "which keeps the settings" 0x1 "$(reg_value "$SETTINGS_KEY" HintBtn)"
check "the cleared box wrote no Run value" no_reg_value "$RUN_KEY" LumioPanel
check "the pages installed the panel" test -f "$INSTALLED/tarvo.exe"
require "a process holds edgewatch.dll for a minute" hold_library 60
check "uninstall /S removes the folder all the same" run_uninstaller
check "and ends the running panel" no_panel_window
check "the copy in use, moved into the temporary folder, goes at the next restart" \
    pending_copy_of "$LUMIO_BIN/edgewatch.dll"
release_library

# ---- the uninstaller's question -------------------------------------------------------------
run_setup "$first" /S
set_setting HintBtn 1
LC_ALL=en_US.UTF-8 wine "$INSTALLED_WIN\\uninstall.exe" </dev/null >>"$E2E_TMP/setup.log" 2>&1 &
E2E_PIDS+=($!)
title="Lumio Panel Uninstall"   # its message boxes'; the wizard's own has a space after it
check "the uninstaller asks to confirm" setup_page "$title" "Remove Lumio Panel from your computer\\."
probe_ok click-button "$title " "Uninstall"
check "then whether to remove the settings" \
    wait_for 20 probe_has "text=Also remove your Lumio Panel settings" windows
probe_ok click-button "$title" "Yes"
check "and ends on its last page" setup_page "$title" "Uninstall was completed successfully\\."
probe_ok click-button "$title " "Close"
check "it has removed the installation" wait_for 20 uninstalled
check "and, as answered, the settings" no_reg_key "$SETTINGS_KEY"
check "with the publisher's key that nothing else uses" no_reg_key 'HKCU\Software\Norvane Programs'
check "its window closes" probe_ok wait-gone "$title " 10000
