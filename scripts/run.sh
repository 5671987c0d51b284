#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release --target folian
exec build/release/folian "$@"
