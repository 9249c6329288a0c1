// A new account in the smallest game whose stat totals can be asked for: every total is 0 until a test gives it a
// source. A test loads the tables that it is about over these.
#pragma once

#include "model/core/Player.h"
#include "tests/model/Fixture.h"

#include <functional>
#include <map>

namespace wl {

class SmallGameTest : public ModelTest {
protected:
    SmallGameTest();

    /// Makes this the base skin's only stat.
    static void SetBaseStat(Stat stat, double value) { SetBaseStats({{stat, value}}); }
    static void SetBaseStats(const std::map<Stat, double>& stats);
    /// A line of the skin table, whose stat cells are given by their numbers.
    static std::string SkinRowText(int key, int type, const std::function<double(int cell)>& valueOf);
    /// Lines of "key,English text".
    static void LoadTexts(std::string_view lines);
    /// Forgets the account, then takes back what was queued for one server table.
    static void SignInAgain(std::string_view table);
};

} // namespace wl
