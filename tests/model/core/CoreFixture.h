#pragma once

#include "model/core/Item.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeColleague.h"
#include "tests/model/SmallGame.h"

namespace wl {

/// A new account that knows a few items and the words for time, and a record of the toasts that it is shown. A test
/// loads the further tables that it needs and then calls `Player::Reset` again.
class CoreTest : public SmallGameTest, public Tracked {
protected:
    using Texts = std::vector<std::string>;

    CoreTest()
    {
        LoadTexts("Day,d\nHour,h\nMin,m\nSec,s\nOpen_Contents03,slot at {0}\n");
        LoadTable<Item>(R"(0,dia,Dia,,non,NoDia,1000,None
                           1,dia,Dia,,non,NoDia,1000,None
                           2,gold,Gold,,cost,NoGold,1e300,None
                           7,emerald,Emerald,,cost,NoEmerald,100,None
                           16,stone,Stone,,cost,NoStone,1000,None
                           17,fire,Fire,,cost,NoFire,1000,None
                           18,water,Water,,cost,NoWater,1000,None
                           19,wind,Wind,,cost,NoWind,1000,None
                           20,land,Land,,cost,NoLand,1000,None
                           21,lake,Lake,,non,NoLake,2,Day
                           26,mileage,Mileage,,non,NoMileage,1e9,None
                           1001,ticket,Ticket,,non,NoTicket,2,Day
                           2001,ticket,Ticket,,non,NoTicket,3,Day)");
        Player::Reset();
        Notice::_OnToast.Connect(*this, [this](const std::string& text) { _Toasts.push_back(text); });
        Notice::_OnGuideToast.Connect(*this, [this](const std::string& text) { _Toasts.push_back(text); });
    }

    /// One column of every queued write to a table, oldest first.
    static Texts Written(std::string_view table, std::string_view column)
    {
        Texts values;
        for (const WireRow& row : Writes(table))
            if (row.Has(column))
                values.push_back(row.Text(column));
        return values;
    }

    static void LoadColleagues()
    {
        std::string types, steps;
        for (int key = 0; key < ColleagueType::Count; ++key) {
            // Colleague n gives 100 n damage and 1000 n material, and opens its second slot at level 20 + n.
            types +=
                fmt::format("{0},1,None,{0}00,0,None,{0}000,0,0,0,1,0,2{0},Item,1,5,2,Item,1,5,0,0,0,0,{1},10000{2}\n",
                            key, Item::FireStone + key, key + 1);
            steps += fmt::format("{},name,look,2,500,Item,16,1,Item,17,1,,,,,\n", key);
        }
        LoadTable<ColleagueType>(types);
        LoadTable<ColleagueMain>(steps);
        LoadTable<UpgradeColleague>("Item,16,4,Item,3\nItem,16,10,Item,5\nItem,16,20,Item,7");
    }

    Texts _Toasts;
};

} // namespace wl
