/// Measures the speed of the game, on a late-game account with the auto-skill on.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

/// The figures, as one object. A timing is the median of several rounds; where it is a ratio, each round of the
/// game is measured in turn with a round of the floor, three blended full-window pictures:
/// - `sim_speed`: game seconds in a wall second, undrawn, backend included;
/// - `frame_vs_floor`: the processor time of a drawn stage frame, over that of the floor;
/// - `stage_draw_calls`: the most that a stage frame took;
/// - `sleep_vs_stage`: the processor time of a frame of the sleep screen, the cat fishing on, over a stage frame's;
/// - `scene_change_frames`: the longest drawn frame on the way from a boss to the stage, in sixtieths of a second;
/// - `scene_change_cold_frames`: that on the way to the first boss after the start, whose scene is read afresh;
/// - `list_scroll_frames`: the longest drawn frame while a full zodiac bag is dragged, in sixtieths of a second;
/// - `rss_mb`: resident memory after eight undrawn game hours, and `rss_growth`, that over the first hour's;
/// - `rss_drawn_mb`: resident memory once the stage, a boss and the sleep screen have been drawn;
/// - `start_s`: wall seconds, drawn and at normal speed, from a returning player's launch to the first cast;
/// - `busiest_draw_calls`: the most that any shot of any tour took.
/// Under `spread`, the lowest and the highest round of each figure that has more than one.
/// `parts` names those of `BenchParts` to measure; none measures all.
Json RunBench(const SessionOptions& options, const std::vector<std::string>& parts = {});
std::vector<std::string> BenchParts();

/// Adds a round's value of a figure to those gathered in `figures`.
void AddSample(Json& figures, std::string_view name, double value);

} // namespace wl::playtest
