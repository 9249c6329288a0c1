#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with no display or sound device.
#   ./test.sh [--sanitize] [ctest arguments]
# It runs a job a core, or as many as CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL say.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi
build $preset
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ctest --test-dir build/$preset --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error "$@"
