#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(cd "$root" && source tools/setup.sh && build release whiskerline whiskerline-server content)
exec "$root/build/release/bin/whiskerline" "$@"
