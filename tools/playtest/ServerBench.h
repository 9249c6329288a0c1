/// Measures the backend over loopback, as a plain client sees it, with figures of their own beside the game's.
#pragma once

#include "playtest/Launches.h"

namespace wl::playtest {

/// Adds to the figures, each timing the median of five rounds, with the lowest and highest in "spread":
/// - `home_gets_s`: home/get of the late account answered a second, one after another on one connection;
/// - `upserts_s`: writes of one row answered a second, each committed before its answer, in a folder in memory as the
///   other figures are; `disk_upserts_s`, the same on the disk of the temporary folder, where each commit waits until
///   it is written, and `unsynced_disk_upserts_s` there when a commit does not wait; `synced_write_cost`, how many
///   times as many of those a second as of the waiting ones, round by round;
/// - `large_account_fill_s`: the wall seconds that an account takes to try to store 500,000 zodiac pieces and 2,000
///   rows of every other keyed table;
/// - `large_account_rows`, `large_account_home_ms` and `large_account_home_mb`: the rows of that account's home/get,
///   its wall milliseconds and the growth in peak resident memory (server and client) while it is answered;
/// - `wide_body_s`, `half_open_s`: the wall seconds that another player waits for the answer to a time sync, or null
///   when it is not answered in half a minute, while one unsigned 1 MiB body of 96,000 keys is read, or while 1,100
///   connections have each sent half a request and say no more, to a server in a process of its own with the 1,024
///   descriptors that a system gives by default;
/// - `chat_flood_relayed`: of 2,000 chat lines that one member sends at once, how many the server relays.
Launch MeasureServer(Session& session, Json& figures);

} // namespace wl::playtest
