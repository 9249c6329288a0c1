#!/usr/bin/env bash
# The real game, on a data folder whose saved games are damaged: it must say so and end, and leave the file as it was.
#   tests/damaged-save.sh PATH/TO/whiskerline
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'half of a saved game' >"$work/backend.sqlite"
cp "$work/backend.sqlite" "$work/before"

# With no display it only writes the message, rather than wait in a window for the player to read it.
if env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$1" --data-dir "$work" >"$work/log" 2>&1; then
    echo "damaged-save: the game started on damaged saved games" >&2
    exit 1
fi
grep -q "backend.sqlite are damaged, and have been left as they are" "$work/log" ||
    { cat "$work/log"; echo "damaged-save: the message does not say what is wrong" >&2; exit 1; }
cmp -s "$work/backend.sqlite" "$work/before" || { echo "damaged-save: the saved games were changed" >&2; exit 1; }
echo "damaged-save: the game says why and leaves the saved games alone"
