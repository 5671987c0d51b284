#!/usr/bin/env bash
# Builds every test with the sanitizers and warnings as errors, and runs them
# all. The tests carry their own environment (cmake/FolianTargets.cmake), so a
# plain ctest in build/test runs them the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh test -DFOLIAN_WERROR=ON
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
