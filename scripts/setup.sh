#!/usr/bin/env bash
# setup.sh <use>: installs the Debian packages that one use needs and that are
# missing; does nothing (and says nothing) when everything is there.
#   run   building and running the program (the release and bench builds)
#   test  the above and what the tests use: GoogleTest, the PostgreSQL server
#         and driver, poppler's PDF tools, a virtual X server, Python, the
#         desktop's MIME and launcher tools (file associations)
#   fuzz  the above and clang with the runtime of its fuzzer
set -euo pipefail

run=(build-essential cmake ninja-build pkg-config qt6-base-dev libsqlite3-dev libuemf-dev libcups2-dev
     fonts-liberation2 fonts-dejavu-core)
test=(libgtest-dev libqt6sql6-psql postgresql poppler-utils xvfb xauth python3
      cups-daemon cups-client printer-driver-cups-pdf shared-mime-info xdg-utils libglib2.0-bin)
# The unversioned runtime package follows whichever clang the release ships.
fuzz=(clang libclang-rt-dev)

case ${1:-run} in
  run)  packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  fuzz) packages=("${run[@]}" "${test[@]}" "${fuzz[@]}") ;;
  *) echo "unknown use: $1 (run, test or fuzz)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
