/// A play-through that spans several launches of the game, each in a new process, on one data folder of its own.
#pragma once

#include "playtest/Session.h"

namespace wl::playtest {

enum class Launch { Again, Last };

/// Gives `play` a new session, with the memory of the one before, until it says that this was the last. Tells whether
/// all went well; what went wrong has been printed, and shot as "failure".
bool PlayLaunches(SessionOptions options, const std::function<Launch(Session&)>& play);

/// Saves the session's memory, and lets the play-through go on if this process is now killed.
void ExpectKill(Session& session);

} // namespace wl::playtest
