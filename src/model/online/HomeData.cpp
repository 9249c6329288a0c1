/*
 * Spreads the answer of home/get over the server tables. Load walks Order and gives the rows of
 * each array to the loader of the table called "T_" plus the array's name; "Skin" goes to
 * "T_Skin". Once an array's rows are through, the table's _Loaded hook runs if it has one, even
 * when there were no rows. The sums and the mail mark come last, when the whole state is in place.
 */
#include "model/online/HomeData.h"

#include "model/core/Player.h"
#include "model/core/PlayerRows.h"
#include "model/online/ServerTable.h"

#include <algorithm>

namespace wl {
namespace {

// The promotion lines need the player's tier, zodiac pieces their book, and time packages the store's counts.
constexpr std::string_view Order[] = {
    "Player",       "SkillPreset", "CatSkillSlot",   "GuardianSlot",  "Star",        "Block",       "Chapter",
    "Colleague",    "Skill",       "Element",        "Buff",          "Monthly",     "Collect",     "ExploreReward",
    "FishingRod",   "Promotion",   "FishingRodSkin", "Skin",          "Store",       "Gacha",       "Treasure",
    "Item",         "AD",          "ItemEquipBook",  "ItemEquip",     "Artifact",    "CatSkill",    "Guardian",
    "ChargeItem",   "Accumulate",  "TimePackage",    "ArtifactTab",   "Mission",     "PassMission", "EventList",
    "EventMission", "Achieve",     "Tutorial",       "ItemEquipSlot", "StoreReward", "SkillTotal",
};

constexpr std::string_view PlayerArray = "Player";
constexpr std::string_view FirstRowOnly[] = {PlayerArray, "ItemEquipSlot", "StoreReward"};

void LoadArray(std::string_view array, std::span<const Json> rows)
{
    if (array == PlayerArray && rows.empty())
        throw BadAnswer("the home data has no player");
    // Later rows of these arrays are dropped, so that they cannot load over the first.
    if (rows.size() > 1 && std::ranges::count(FirstRowOnly, array))
        rows = rows.first(1);

    const ServerTable::Description& table = ServerTable::Get("T_" + std::string(array)).GetDescription();
    for (const Json& row : rows) {
        try {
            table._Load(WireRow::FromJson(row));
            // Checked inside the try, so a player's row that does not fit the loaded game data is
            // reported like an unreadable one.
            if (array == PlayerArray)
                PlayerRows::CheckAgainstTables();
        } catch (const Error& error) {
            // Without a player the rest is of no use, so this error leaves Load; "Player" is first
            // in Order, and no other loader has run yet.
            if (array == PlayerArray)
                throw BadAnswer("the player's row is unreadable: {}", error.what());
            Log::Warn("Skipped a row of {}: {}", table._Name, error.what());
        }
    }
    if (table._Loaded)
        table._Loaded();
}

} // namespace

std::span<const std::string_view> HomeData::GetOrder()
{
    return Order;
}

void HomeData::Load(const Json& data)
{
    for (const std::string_view array : Order)
        LoadArray(array, data[array].Items());
    Player::SetZodiacGradeStat(); // Which also has the stats summed afresh.
    Player::SetMailRedDot(!data["Mail"].Items().empty());
}

} // namespace wl
