/// Holds the player's state in memory against what the server has stored.
#pragma once

#include "playtest/Session.h"

#include <map>

namespace wl::playtest {

class Ledger : public Tracked {
public:
    /// From now on it notes both sides at each sign-in: a default that was never changed is never sent.
    explicit Ledger(Session& session);

    /// Throws when an amount in memory is negative.
    static void CheckBalances();
    /// Throws, naming the cells, unless all that has changed since the sign-in is the same on both sides. The queue
    /// must have drained. Between leaving the account and the next sign-in there is nothing to hold against.
    void CheckStored() const;

private:
    /// Rows by table and key.
    using Rows = std::map<std::string, Json>;

    static Rows InMemory();
    Rows OnServer() const;

    Session& _Session;
    Rows _MemoryAtSignIn, _ServerAtSignIn;
    bool _Left = false;
};

} // namespace wl::playtest
