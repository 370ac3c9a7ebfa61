#!/usr/bin/env bash
# Takes the README's pictures with the real program under Wine on a private X server:
#   docs/bar.png        the bar in view with its buttons, a separator and a button's hint
#   docs/settings.png   the settings dialog on its page "Ярлыки"
# Builds the x86_64 program and the test tools first.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=scripts/tree-lock.sh
source scripts/tree-lock.sh
hold_tree_lock "$root/docs/take_screenshots.sh" "$@"
bash scripts/setup
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target tarvo edgewatch probe linkmaker desktop_keeper >/dev/null

bin=$root/build/win64/bin
# shellcheck source=scripts/wine-session.sh
source scripts/wine-session.sh
trap session_stop EXIT
session_start_xvfb
session_start_wine "$(session_prefix "$root/build")"
session_start_desktop "$bin/desktop_keeper.exe"
LUMIO_BIN=$bin LUMIO_E2E_LIB=$root/tests/e2e/lib.sh LUMIO_DOCS=$root/docs \
    bash docs/screenshot_scenes.sh
