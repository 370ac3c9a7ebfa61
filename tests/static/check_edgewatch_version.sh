#!/usr/bin/env bash
# edgewatch.dll's version resource: Russian (0x0419, code page 1251), file version 1.0.0.138 in
# the fixed part and the strings, product-version string 1.0.0.0, empty FileDescription and
# LegalTrademarks.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
python3 - "$root/scripts" "$LUMIO_BIN/edgewatch.dll" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from pe_version import VersionError, read_version

try:
    fields = read_version(sys.argv[2])
except VersionError as error:
    sys.exit(f"FAIL: {error}")

failures = []
for name, wanted in [("ResourceName", "1"), ("Languages", "0419"),
                     ("fixed.FileVersion", "1.0.0.138"), ("fixed.ProductVersion", "1.0.0.138"),
                     ("StringTables", "041904E3"), ("Translation", "0419/1251"),
                     ("FileVersion", "1.0.0.138"), ("ProductVersion", "1.0.0.0"),
                     ("FileDescription", ""), ("LegalTrademarks", "")]:
    if fields.get(name) != wanted:
        failures.append(f"{name} is {fields.get(name)!r}, wanted {wanted!r}")

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("edgewatch.dll version resource:", ", ".join(f"{k}={v!r}" for k, v in fields.items()))
PY
