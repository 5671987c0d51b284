#!/usr/bin/env bash
# build.sh <kind> [-D<option>=<value>...] [build arguments...]: installs what
# the kind needs, configures build/<kind> and builds it.
#   release  the program, optimised
#   test     the tests, with AddressSanitizer and UndefinedBehaviorSanitizer
#   bench    the benchmarks, optimised
#   fuzz     the libFuzzer targets, with clang
# The configure step runs again, from a fresh cache, whenever the options
# differ from the ones the folder was configured with.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
shift || true
case $kind in
  release) use=run;  flags=(-DCMAKE_BUILD_TYPE=Release -DFOLIAN_TESTS=OFF) ;;
  test)    use=test; flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DFOLIAN_SANITIZE=ON -DFOLIAN_BENCH=OFF) ;;
  bench)   use=run;  flags=(-DCMAKE_BUILD_TYPE=Release -DFOLIAN_TESTS=OFF) ;;
  fuzz)    use=fuzz; flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DFOLIAN_FUZZ=ON
                            -DFOLIAN_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind: $kind (release, test, bench or fuzz)" >&2; exit 2 ;;
esac
while [ $# -gt 0 ] && [[ $1 == -D* ]]; do
  flags+=("$1")
  shift
done

bash scripts/setup.sh "$use"
dir=build/$kind
options_file=$dir/folian-configure-options
if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$options_file" 2>/dev/null)" != "${flags[*]}" ]; then
  cmake --fresh -S . -B "$dir" -G Ninja "${flags[@]}"
  printf '%s' "${flags[*]}" > "$options_file"
fi
cmake --build "$dir" "$@"
