/// Plays at random, to find what no tour thought of. Each tells whether the game held, and prints why not.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

/// Taps, holds, drags, types and presses back for that much game time, while the clock jumps and the network fails.
/// The seed also picks the account: a new, a middle or a late one.
bool PlayMonkey(const SessionOptions& options, double minutes);

/// Kills the game that many times, at random moments of its start and its play. It must start again each time with
/// every write that was answered.
bool PlayKills(const SessionOptions& options, int count);

} // namespace wl::playtest
