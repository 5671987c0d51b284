#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo database. Without
# arguments it opens the demo report of examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release --target folian
if [ "$#" -eq 0 ]; then set -- examples/customers.ftx; fi
exec build/release/folian "$@"
