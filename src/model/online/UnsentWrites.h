/// Keeps on the device the writes that the server has not stored when the game quits or loses the server, so that the
/// account's next login sends them before it loads the home data. Once there is a copy, it is brought up to date before
/// each write is sent, so that it never holds a value older than the server's, and it goes once every write is stored.
#pragma once

namespace wl {

class UnsentWrites {
public:
    /// The game quits, or the server is out of reach: the queued writes, and whatever waits for them, are set aside for
    /// the account's next login, and copied to the device.
    static void Keep();
    /// Brings the copy, if there is one, up to date. Called before a write is sent.
    static void Save();
    /// After a login: queues the copy, unless writes are queued already (those kept in memory are as new or newer).
    static void Resume();
    /// Every write is stored, or the server has ended the session and takes no more of its writes.
    static void Forget();
};

} // namespace wl
