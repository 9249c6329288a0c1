#include "check/Checks.h"

#include "backend/Rules.h"
#include "backend/store/Schema.h"
#include "base/Log.h"
#include "model/core/Player.h"
#include "model/core/Stat.h"

namespace wl::check {
namespace {

/// How many rows of a server table the game can make: one for each key of a game-data table, or so many as the game
/// has places for.
struct Made {
    std::string_view _Server;
    std::string_view _KeysOf = {};
    int _Places = 0;
};

int Count(const DataSet& data, const Made& made, const backend::Table& table)
{
    if (made._KeysOf == "Config")
        return static_cast<int>(data.Find("Config", "Max_Zodiac").front()->Number("Value0"));
    // A row of the game data for each row of a table with two keys, such as a mission of an event.
    if (!made._KeysOf.empty() && table._KeyCount > 1)
        return static_cast<int>(data.Get(made._KeysOf)._Rows.size());
    if (!made._KeysOf.empty())
        return static_cast<int>(data.Get(made._KeysOf)._ByKey.size());
    return made._Places;
}

} // namespace

void CheckServerRoom(const DataSet& data)
{
    const Made tables[] = {
        {"T_Accumulate", {}, static_cast<int>(AllOf<Stat>().size())},
        {"T_Achieve", "Achieve"},
        {"T_AD", "Advertise"},
        {"T_Artifact", "Artifact"},
        {"T_Buff", "Buff"},
        {"T_CatSkill", "CatSkill"},
        {"T_CatSkillSlot", {}, Player::CatSkillSlotCnt},
        {"T_Chapter", "Chapter"},
        {"T_ChargeItem", "ChargeItem"},
        {"T_Colleague", "Colleague_Type"},
        {"T_Collect", "Collect"},
        {"T_Element", "Element"},
        {"T_EventList", "EventList"},
        {"T_FishingRod", "FishingRod"},
        {"T_FishingRodSkin", "FishingRod_Skin"},
        {"T_Gacha", "GachaType"},
        {"T_Guardian", "Guardian"},
        {"T_GuardianSlot", {}, PlayerRecord::GuardianSlotCnt},
        {"T_Item", "Item"},
        // The most pieces that may be held, each under the smallest id that is free.
        {"T_ItemEquip", "Config"},
        {"T_ItemEquipBook", "Zodiac"},
        {"T_Mission", "Mission"},
        {"T_Monthly", "Monthly"},
        {"T_Promotion", {}, Player::PromotionPresetCnt},
        {"T_Skill", "Skill"},
        {"T_Skin", "Skin"},
        {"T_Star", "Chapter"},
        {"T_Store", "store"},
        {"T_TimePackage", "TimePackage"},
        {"T_Treasure", "Treasure"},
        {"T_ArtifactTab", {}, Player::ArtifactTabCnt * Player::ArtifactSlotCnt},
        {"T_EventMission", "Event_Mission"},
        {"T_ExploreReward", "ExploreReward"},
        {"T_PassMission", "Pass_Mission"},
        {"T_SkillPreset", {}, Player::SkillPresetCnt * Player::SkillSlotCnt},
    };
    for (const Made& made : tables) {
        data.GetJob().Try([&] {
            const backend::Table& table = backend::Table::Named(made._Server);
            const int count = Count(data, made, table);
            if (count <= table._MostRows)
                return;
            const std::string fault =
                fmt::format("the game can make {} rows of the server's {}, which holds {} at most", count, made._Server,
                            table._MostRows);
            if (made._KeysOf.empty())
                throw Error("{}", fault);
            throw pack::ContentError(data.Get(made._KeysOf)._Source._Source, 1, fault);
        });
    }
    data.GetJob().Try([&] {
        const DataSet::Table& servers = data.Get("Server");
        if (std::ssize(servers._Rows) > backend::rules::MostCountries)
            throw pack::ContentError(servers._Source._Source, 1,
                                     fmt::format("the server keeps a player's accounts on {} of these at most",
                                                 backend::rules::MostCountries));
    });
}

} // namespace wl::check
