/// A player who pays nothing and plays an hour a day, from a new account, by taps alone. It follows the guide, and
/// tells how the game is paced for such a player.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

struct BotOptions {
    int _Days = 60;
    double _HoursADay = 1;
    bool _Show = false; ///< Prints each chore that could not be done, and once a minute what the player has.
};

/// Prints when each chapter and feature was first reached, and then the figures as a line of JSON. Tells whether the
/// pace held: the first boss within 3 minutes of the first cast, chapter 1 within an hour, no stage that holds for more
/// than 3 days, stage 200 between day 20 and day 60 (judged only on runs that long), and a guide that never blocks.
bool PlayBot(const SessionOptions& options, const BotOptions& bot);

} // namespace wl::playtest
