#!/usr/bin/env bash
# Every shell script of the project passes shellcheck. Libraries (scripts that others source) are
# checked through the scripts that source them, where their variables are seen in use.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

# Waivers until the owner adds the directive: "file code".
waivers=("tests/e2e/e2e_edge_pointer.sh SC1090")

shell_scripts() {
    local file
    while IFS= read -r file; do
        if [[ $file == *.sh ]] || head -1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
            echo "$file"
        fi
    done < <(find scripts bench tests docs .ci -type f ! -name '*.py' ! -name '*.cpp' ! -name '*.h' \
                  ! -name '*.txt' ! -name '*.json' ! -name '*.md' | sort)
}

mapfile -t all < <(shell_scripts)
sourced_somewhere() {
    local name
    name=$(basename "$1")
    grep -lE "^[[:space:]]*(source|\.)[[:space:]].*/${name}\"?\$|shellcheck source=.*/${name}\$" \
        "${all[@]}" | grep -qvx "$1"
}

failures=0
checked=()
for file in "${all[@]}"; do
    sourced_somewhere "$file" && continue
    excludes=()
    for waiver in "${waivers[@]}"; do
        [[ ${waiver% *} == "$file" ]] && excludes+=(--exclude="${waiver#* }")
    done
    shellcheck --shell=bash --external-sources --source-path=SCRIPTDIR "${excludes[@]}" "$file" ||
        failures=$((failures + 1))
    checked+=("$file")
done
((failures == 0)) || { echo "FAIL: $failures script(s) with findings"; exit 1; }
echo "shellcheck passes ${#checked[@]} scripts and what they source"
