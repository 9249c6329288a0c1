/// The rankings of a country: stages cleared, and the season's best score in each game of the fishing battle.
#pragma once

#include "backend/game/Context.h"

#include <array>

namespace wl::backend::rankings {

/// The columns of T_Player that hold the battle's scores, in the order of the ranking types 1 to 4.
inline constexpr std::array<const char*, 4> BattleGames = {"BattleTouch", "BattleArrow", "BattleSlide", "BattleDraw"};

/// Rows of "IDX", "Name", "Score" and "Rank" (from 1, shared by equal scores), best first, without those who have no
/// score.
Json OfBattle(const Context& context, const std::string& country, const std::string& game, int season);

/// The answer to a ranking request. Refuses an unknown type.
Json Select(const Context& context, AccountID account, const std::string& country, int type);

} // namespace wl::backend::rankings
