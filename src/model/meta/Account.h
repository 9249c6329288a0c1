/// What the player can do to the account itself: change its name and picture, sign out of it, and delete it.
#pragma once

#include <string>

namespace wl {

class Account {
public:
    /// The rename counter is full.
    static bool CanRename();
    /// The server has stored this name: takes it over, spends a charge and pays.
    static void Rename(const std::string& name);
    /// Buys a profile picture. False for the one in use, and, with a toast, for want of the price.
    static bool ChangeProfile(int profile);

    /// Signs out once the queued writes are stored.
    static void Logout();
    /// Takes the player out of the rankings and asks the server to delete the account. If it refuses, the scores are
    /// written back.
    static void Leave();
};

} // namespace wl
