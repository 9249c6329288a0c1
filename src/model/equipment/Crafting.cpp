/*
 * Exchanges ingredients for things and back. Each operation tests the count before it touches
 * anything, so a refusal shows a message, returns false and leaves the holdings as they were. Past
 * the tests, the cost is taken first and the result is given for the same count.
 */
#include "model/equipment/Crafting.h"

#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/Resource.h"

#include <array>

namespace wl {
namespace {

/// By the treasure's index.
constexpr std::array MakeCounters = {Stat::Treasure_Make_Str, Stat::Treasure_Make_Time, Stat::Treasure_Make_Life,
                                     Stat::Treasure_Make_Con, Stat::Treasure_Make_Mortal};

bool Refuse(std::string_view reason)
{
    Notice::ToastKey(reason);
    return false;
}

} // namespace

bool Crafting::MakeTreasure(const Resource& treasure, int count)
{
    if (count < 1 || count > treasure.GetEnableCnt())
        return Refuse("NotEnoughElement");
    CounterFacts::Report(Stat::Treasure_Make, count);
    // Keys 0 to 4 have a counter of their own. A treasure with key 5 would add to the total only,
    // without reaching past the array.
    if (treasure.GetDataKey() < std::ssize(MakeCounters))
        CounterFacts::Report(MakeCounters.at(treasure.GetDataKey()), count);
    treasure.UseSynthetic(count);
    treasure.Receive(count);
    return true;
}

bool Crafting::Synthesise(const Resource& element, double count)
{
    if (count <= 0 || count > element.GetEnableCnt())
        return Refuse("UI_inventory_msg_10");
    if (!element.CheckEnable(count))
        return Refuse("UI_inventory_msg_14");
    element.UseSynthetic(count);
    element.Receive(count);
    return true;
}

bool Crafting::Decompose(const Resource& element, double count)
{
    // The limit here is the number held, whereas making is limited by what the ingredients allow.
    if (count <= 0 || count > element.GetCnt())
        return Refuse("UI_inventory_msg_11");
    if (!element.CheckReceive(count))
        return Refuse("UI_inventory_msg_15");
    element.Use(count);
    element.ReceiveSynthetic(count);
    return true;
}

} // namespace wl
