/// The gold that the mine's fish pay as they are caught, and that a failed run keeps. Each grants and returns it.
#pragma once

#include "model/core/Resource.h"

namespace wl::MineCatch {

std::vector<Resource> PayLanded(double rillingGold);
/// Unlike a landed fish, it takes both gold bonuses.
Resource PaySwimmer();

} // namespace wl::MineCatch
