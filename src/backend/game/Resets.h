#pragma once

#include "backend/game/Context.h"

namespace wl::backend {

/// Clears what the days, weeks and months since the account's last reset have ended. It is for the home data only: a
/// running game writes absolute values, and would undo a reset made behind its back.
void ApplyResets(const Context& context, AccountID account);

} // namespace wl::backend
