/// The fishing battle's weekly seasons. An account moves on to the new one only when its game asks, so that the game
/// learns of it; the first to move fixes the old season's ranks for all the others of its country.
#pragma once

#include "backend/game/Context.h"

namespace wl::backend::seasons {

int Current(const Context& context);
/// If the account's season is over: stores its final ranks and clears its scores and their rewards.
void Roll(const Context& context, AccountID account);

} // namespace wl::backend::seasons
