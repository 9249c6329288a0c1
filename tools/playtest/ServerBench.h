/// Measures how well the backend holds against a player who means it harm, over loopback.
#pragma once

#include "base/Json.h"

namespace wl::playtest {

/// The figures, as one object:
/// - `wide_body_s`, `half_open_s`: the wall seconds that another player waits for the answer to a time sync, or null
///   when it is not answered in half a minute, while one unsigned 1 MiB body of 96,000 keys is read, or while 1,100
///   connections have each sent half a request and say no more;
/// - `chat_flood_relayed`: of 2,000 chat lines that one member sends at once, how many the server relays.
/// The server runs in a process of its own, with the 1,024 descriptors that a system gives by default.
Json RunServerBench();

} // namespace wl::playtest
