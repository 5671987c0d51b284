#!/usr/bin/env bash
# build.sh <kind>: configures (once) and builds one of the build folders.
#   release  the program, optimised
#   test     the tests, with AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz     the libFuzzer targets, with clang
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
dir=build/$kind
case $kind in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DFOLIAN_TESTS=OFF) ;;
  test)    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DFOLIAN_SANITIZE=ON -DFOLIAN_BENCH=OFF) ;;
  bench)   flags=(-DCMAKE_BUILD_TYPE=Release -DFOLIAN_TESTS=OFF) ;;
  fuzz)    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DFOLIAN_FUZZ=ON
                  -DFOLIAN_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
shift || true
cmake --build "$dir" "$@"
