#!/usr/bin/env bash
# Starts the real game in a window on a display of its own, and clicks from an empty data folder into the story. Then
# shows the sample of every widget, tests/scenes/Gallery.xml, in a window of the scenes' tests.
#   tests/window.sh PATH/TO/whiskerline [picture.png [gallery.png]]
# It needs xvfb and xdotool, and ImageMagick for the picture.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    cat "$work/log"
    echo "window: $1" >&2
    exit 1
}

# await SECONDS COMMAND...
await() {
    local end=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < end)) || return 1
        sleep 0.3
    done
}

# click_until X Y TEXT: clicks a point, given in the game's units, unless the log has the text already.
click_until() {
    grep -q "$3" "$work/log" && return
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * HEIGHT / 1280)) $((HEIGHT / 2 - $2 * HEIGHT / 1280)) click 1
    return 1
}

find_window() { window=$(xdotool search --onlyvisible --name '^Whiskerline$'); }

Xvfb -displayfd 3 -screen 0 1366x768x24 3>"$work/display" 2>"$work/log" &
await 30 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C

"$game" --data-dir "$work/data" >"$work/log" 2>&1 &
game_pid=$!
await 60 find_window || fail "no window opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 768)) || fail "the window does not fit a laptop's screen"

# The download's "OK", then "Play as guest" on the sign-in sheet, which opens below the middle. Halfway the window
# takes another shape.
title_to_stage() { click_until 0 -72 "Scene Stage" || { sleep 0.5 && click_until 0 -144 "Scene Stage"; }; }
await 120 title_to_stage || fail "the title did not lead to the stage"
xdotool windowsize "$window" 900 700
await 120 click_until 0 -400 "Dialogue 2 begins" || fail "the story did not go on"
[[ -z ${2:-} ]] || { sleep 1 && import -window "$window" "$2"; }

kill -TERM $game_pid # As closing the window does.
wait $game_pid || fail "the game did not end cleanly"
! grep -q '\[error\]' "$work/log" || fail "an error was logged"

WHISKERLINE_GALLERY_PNG=${3:-$work/gallery.png} "$(dirname "$game")/scenes_tests" \
    --gtest_filter=Gallery.ShowsInARealWindow >"$work/log" 2>&1 || fail "the gallery failed"
grep -q '^\[       OK \]' "$work/log" || fail "the gallery was not shown"
echo "window: 2 passed, 0 failed"
