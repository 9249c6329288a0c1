#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source of src/, tools/ and tests/, and fails on any finding.
#   tools/tidy.sh [JOBS]
# JOBS defaults to CMAKE_BUILD_PARALLEL_LEVEL, or else to the machine's core count.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

jobs=${1:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
mapfile -t packages < <(grep -v '^ *\(#\|$\)' tools/packages.txt)
install_packages clang-tidy-16 "${packages[@]}"
command -v clang-tidy-16 >/dev/null || { echo "clang-tidy-16 is missing" >&2; exit 1; }

# Each source on its own, with neither joined sources nor a precompiled header, so that one which lacks an include is
# found too. Nothing needs to be built: the compile commands are all that clang-tidy reads.
cmake -S . -B build/tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWHISKERLINE_UNITY=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

grep -oP '^\s*"file": "\K[^"]+' build/tidy/compile_commands.json | grep -E "^$PWD/(src|tools|tests)/" |
    sort -u >build/tidy/sources
echo "clang-tidy over $(wc -l <build/tidy/sources) sources, $jobs at a time"

# clang-tidy counts what its filters hid on every source; only the findings are kept.
status=0
xargs -P "$jobs" -n 1 clang-tidy-16 -p build/tidy --quiet --warnings-as-errors='*' <build/tidy/sources \
    2> >(grep -Ev '^[0-9]+ (warning|error)s?( and [0-9]+ errors?)? generated\.$' >&2) || status=$?
if ((status)); then
    echo "clang-tidy has findings" >&2
    exit 1
fi
echo "clang-tidy found nothing"
