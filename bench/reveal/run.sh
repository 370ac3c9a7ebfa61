#!/usr/bin/env bash
# Slide duration against its nominal length, under Wine (needs DISPLAY and WINEPREFIX, as the
# rig's Wine session provides). Usage: bench/reveal/run.sh [BIN_DIR]
set -euo pipefail
bin=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build/win64/bin}
wine "$bin/bench_slide.exe"
