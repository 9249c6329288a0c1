/// The few numbers of the game that the server decides.
#pragma once

namespace wl::backend::rules {

/// The free fishing battles of a day. The game shows it from "Max_FishingBattle" of its Config table.
inline constexpr int BattlesPerDay = 3;
/// In characters. The game's name fields allow no more.
inline constexpr int MaxNameLength = 12;
inline constexpr int RankingLength = 100;
/// The accounts of a player, one for each game server that it has chosen: room for many more servers than the game's
/// Server table lists.
inline constexpr int MostCountries = 16;

/// The welcome mail holds free gems.
inline constexpr int WelcomeItem = 0;
inline constexpr int WelcomeAmount = 1000;
inline constexpr int WelcomeDays = 30;

} // namespace wl::backend::rules
