/// The ground of the equipment and shop tests: a few items and tuning values, and a record of what the player is shown.
#pragma once

#include "engine/Random.h"
#include "model/core/Config.h"
#include "model/core/Item.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/Resource.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/EquipChange.h"
#include "tests/model/Fixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wl {

using testing::ElementsAre;
using testing::IsEmpty;

// Loads the tables and connects the recorders before a derived constructor runs, so a derived
// fixture can load more tables over these and then call Player::Reset. Max_Zodiac gives the bag
// room for five pieces.
class GoodsTest : public ModelTest {
protected:
    using Offer = std::pair<DataType, int>;

    GoodsTest()
    {
        LoadTable<Config>(R"(Promotion_FishingRod,5,0
                             Promotion_Artifact,3,0
                             Promotion_Guardian,5,0
                             Max_Zodiac,5,0
                             Unlock_Zodiac,0,0
                             Chatboard_SyntheticZodiac,6,10
                             Chatboard_FishingRod,10,0
                             Chatboard_Artifact,40,0
                             Chatboard_Zodiac,2,0)");
        LoadTable<Item>(R"(0,dia,Dia,,non,NoDia,1e9,None
                           1,dia,Dia,,non,NoDia,1e9,None
                           2,gold,Gold,,non,NoGold,1e9,None
                           6,dust,Dust,,non,NoDust,1e9,None
                           2000,coupon,Limit,,non,SoldOut,2,Day)");
        // All three handlers capture this and are connected in the name of _Screen. They append in
        // the order of arrival, so tests can compare whole sequences.
        Notice::_OnToast.Connect(_Screen, [this](const std::string& text) { _Toasts.push_back(text); });
        Notice::_OnReward.Connect(_Screen,
                                  [this](const std::vector<Resource>& shown) { _Popups.push_back(Describe(shown)); });
        EquipChange::_OnOffer.Connect(_Screen, [this](DataType type, int key) { _Offers.emplace_back(type, key); });
    }

    /// As "Item 2 x100, Zodiac 101 x3".
    static std::string Describe(const std::vector<Resource>& goods)
    {
        // For a Zodiac the number after the x is the step of the piece, not a count: "Zodiac 1 x3"
        // is one piece of kind 1 at step 3.
        std::string text;
        for (const Resource& good : goods)
            text += fmt::format("{}{} {} x{}", text.empty() ? "" : ", ", NameOf(good.GetDataType()), good.GetDataKey(),
                                good.GetDataValue());
        return text;
    }

    /// The cells of that many empty reward slots.
    static std::string EmptySlots(int count)
    {
        // Each cell group starts with its comma, so the result is appended straight to a row. A
        // count of 0 adds nothing.
        std::string cells;
        while (count-- > 0)
            cells += ",None,0,0";
        return cells;
    }

    static void EnterStage() { SystemMgr::MoveScene(SceneName::Stage, true); }

    /// Makes `roll` the next random number below `bound`.
    static void SeedFor(int roll, int bound)
    {
        // Tries the seeds from 1 upwards until the first draw matches. That draw uses up the
        // number, so the seed is set again afterwards. A roll outside 0 to bound - 1 would never
        // match and the loop would not end.
        unsigned seed = 0;
        do
            Seed(++seed);
        while (Random::Range(0, bound) != roll);
        Seed(seed);
    }

    Tracked _Screen;
    std::vector<std::string> _Toasts;
    std::vector<std::string> _Popups;
    std::vector<Offer> _Offers;
};

} // namespace wl
