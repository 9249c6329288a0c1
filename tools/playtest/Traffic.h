/// Checks that what the game sends its server does not depend on whether the game is drawn.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

/// Plays a late-game account for some game minutes undrawn, and again drawn, and compares every request that each
/// run sent, in order. Tells whether they are the same; the first difference has been printed.
bool CompareTraffic(const SessionOptions& options);

} // namespace wl::playtest
