/*
 * Loads a few plain rows into the model's tables, then resets the player on top of them.
 * SetBaseStats() loads the skin table twice, first to learn which cell feeds which stat and then
 * with the wanted values. SignInAgain() plays queued writes back as home rows, so a test can check
 * what survives a new sign-in.
 */
#include "tests/model/SmallGame.h"

#include "model/core/Config.h"
#include "model/core/Guide.h"
#include "model/core/HotTime.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeColleague.h"
#include "model/online/CSVMgr.h"

namespace wl {

namespace {

/// The pattern once for each number from 0, which stands in it as {0}.
std::string Repeat(int count, std::string_view pattern)
{
    std::string rows;
    for (int number = 0; number < count; ++number)
        rows += fmt::format(fmt::runtime(pattern), number) + '\n';
    return rows;
}

} // namespace

SmallGameTest::SmallGameTest()
{
    Player::CheckKeptStats(true);
    LoadTable<Config>(R"(
        Overcome_Correction,5,0
        Max_CatSkill,1,10
        AbilityTime,3600,0
        Colleague_CountLimit,2,0)");
    LoadTable<Item>(Repeat(Item::LandStone + 1, "{0},icon,name,desc,cost,short,1e15,None"));
    LoadTable<Guide>("Fishing_Play,task,5,Item,2,1,0");
    std::string days;
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        days += fmt::format("{},00:00:00,00:00:00,None,0,None,0,desc,0\n", day);
    LoadTable<HotTime>(days);
    LoadTable<Tier>(Repeat(4, "{0},name,emblem,0,1,info"));
    LoadTable<FishingRodSkin>("0,name,desc,icon,model,0,None,0,None,0");
    SetBaseStat(Stat::None, 0);

    LoadTable<ColleagueType>(
        Repeat(ColleagueType::Count, "{0},0,None,10,2,None,5,0.5,0,0,1,3,30,Item,1,500,1,Item,1,300,1,2,3,4,17,0"));
    // Each number gives two rows, young and then grown, under the same key.
    LoadTable<ColleagueMain>(Repeat(ColleagueType::Count, "{0},name,young,5,100,None,0,50,None,0,20,,,,,\n"
                                                          "{0},name,grown,10,400,None,0,90,None,0,40,,,,,"));
    // {0}0 puts a zero after the number: row 3 reads None,0,30,None,3.
    LoadTable<UpgradeColleague>(Repeat(10, "None,0,{0}0,None,{0}"));
    Player::Reset();
}

void SmallGameTest::SetBaseStats(const std::map<Stat, double>& stats)
{
    // The table itself says which cell is a stat's.
    LoadTable<Skin>(SkinRowText(Skin::BaseSkin, Skin::Permanent, [](int cell) { return cell; }));
    std::map<double, double> cells;
    for (const auto& [stat, value] : stats)
        if (stat != Stat::None)
            cells[Skin::GetStat(Skin::BaseSkin, stat)] = value;
    // Cells without a wanted stat become 0, since operator[] adds a missing key as 0. This load
    // replaces the numbered row, so base stats from an earlier call do not linger.
    LoadTable<Skin>(SkinRowText(Skin::BaseSkin, Skin::Permanent, [&](int cell) { return cells[cell]; }));
}

std::string SmallGameTest::SkinRowText(int key, int type, const std::function<double(int)>& valueOf)
{
    // Key, name, desc, icon, model and type fill cells 0 to 5, so 47 stat cells follow.
    constexpr int FirstStatCell = 6;
    constexpr int LastStatCell = 52;

    std::string row = fmt::format("{},name,desc,icon,model,{}", key, type);
    for (int cell = FirstStatCell; cell <= LastStatCell; ++cell)
        row += fmt::format(",{}", valueOf(cell));
    return row + '\n';
}

void SmallGameTest::LoadTexts(std::string_view lines)
{
    CSVMgr::LoadString(fmt::format("Key,English\n{}\n", lines));
    CSVMgr::SetLanguage("English");
}

void SmallGameTest::SignInAgain(std::string_view table)
{
    // The rows must be taken before the queue is emptied. Only upserts come back; queued deletes
    // are dropped.
    const std::vector<WireRow> rows = Writes(table);
    ClearWrites();
    Player::Reset();
    LoadHome(table, rows);
}

} // namespace wl
