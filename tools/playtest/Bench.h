/// Measures the speed of the game, on a late-game account with the auto-skill on.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

/// The figures, as one object:
/// - `sim_speed`: game seconds in a wall second, undrawn, backend included;
/// - `frame_vs_floor`: the processor time of a drawn stage frame, over that of three blended full-window pictures;
/// - `stage_draw_calls`: the most that a stage frame took;
/// - `sleep_vs_stage`: the processor time of a frame of the sleep screen, the cat fishing on, over a stage frame's;
/// - `scene_change_frames`: the longest drawn frame on the way from a boss to the stage, in sixtieths of a second;
/// - `list_scroll_frames`: the longest drawn frame while a full zodiac bag is dragged, in sixtieths of a second;
/// - `rss_mb`: resident memory after eight undrawn game hours, and `rss_growth`, that over the first hour's;
/// - `start_s`: wall seconds, drawn and at normal speed, from a returning player's launch to the first cast;
/// - `busiest_draw_calls`: the most that any shot of any tour took.
Json RunBench(const SessionOptions& options);

} // namespace wl::playtest
