#include "model/growth/ColleagueGrowth.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/Require.h"
#include "model/growth/UpgradeColleague.h"
#include "model/stage/Chapter.h"

namespace wl {

namespace {

std::int64_t GetRequirement(int key)
{
    return ColleagueMain::GetPotential(key, ColleagueType::GetTranscendence(key));
}

} // namespace

bool ColleagueGrowth::IsRescueOpen(int key)
{
    const std::pair opensAt(ColleagueType::GetUnlockStage(key, ColleagueType::UnlockChapter),
                            ColleagueType::GetUnlockStage(key, ColleagueType::UnlockStage));
    return !ColleagueType::IsRecruited(key) && std::pair(Chapter::GetChapter(), Player::GetStage()) >= opensAt;
}

bool ColleagueGrowth::PrepareRescue(int key)
{
    if (!IsRescueOpen(key))
        return false;
    Player::SetNext(ColleagueType::GetChapter(key), ColleagueType::GetTranscendence(key), false);
    return true;
}

bool ColleagueGrowth::CheckRecruited(int key)
{
    return Require(ColleagueType::IsRecruited(key), "Colleague_NotRescued");
}

bool ColleagueGrowth::IsMaxLevel(int key)
{
    return ColleagueType::GetLV(key) >= ColleagueMain::GetMaxLevel(key, ColleagueType::GetTranscendence(key));
}

ColleagueGrowth::Price ColleagueGrowth::GetLevelUpPrice(int key)
{
    const int level = ColleagueType::GetLV(key);
    return {UpgradeColleague::GetMainCost(level), UpgradeColleague::GetSubCost(level)};
}

bool ColleagueGrowth::CanPay(int key, Price price)
{
    return Item::GetValue(Item::ColleagueMaterial) >= price._Material &&
           Item::GetValue(ColleagueType::GetItem(key)) >= price._Stones;
}

bool ColleagueGrowth::CheckPrice(int key, Price price)
{
    return Require(CanPay(key, price), "NotEnoughElement");
}

void ColleagueGrowth::Pay(int key, Price price)
{
    Item::UseValue(Item::ColleagueMaterial, price._Material);
    Item::UseValue(ColleagueType::GetItem(key), price._Stones);
}

bool ColleagueGrowth::LevelUp(int key)
{
    if (!CheckRecruited(key) || !Require(!IsMaxLevel(key), "UI_colleague_msg_01") ||
        !CheckPrice(key, GetLevelUpPrice(key)))
        return false;
    Pay(key, GetLevelUpPrice(key));
    ColleagueType::AddLV(key, 1);
    return true;
}

bool ColleagueGrowth::IsLastTranscendence(int key)
{
    return ColleagueType::GetTranscendence(key) >= ColleagueMain::GetColleagueCnt(key);
}

float ColleagueGrowth::GetPotentialShare(int key)
{
    return Clamp01(static_cast<float>(ColleagueType::GetPotential(key)) / static_cast<float>(GetRequirement(key)));
}

ColleagueGrowth::Price ColleagueGrowth::GetFillPrice(int key)
{
    const int transcendence = ColleagueType::GetTranscendence(key);
    const float missing = 1 - GetPotentialShare(key);
    return {ColleagueMain::GetCostValue1(key, transcendence) * missing,
            ColleagueMain::GetCostValue2(key, transcendence) * missing};
}

bool ColleagueGrowth::CheckCanTranscend(int key)
{
    return CheckRecruited(key) && Require(!IsLastTranscendence(key), "UI_colleague_msg_02");
}

bool ColleagueGrowth::CheckFill(int key)
{
    return CheckCanTranscend(key) && Require(!ColleagueType::GetTransable(key), "UI_colleague_msg_11") &&
           CheckPrice(key, GetFillPrice(key));
}

bool ColleagueGrowth::Fill(int key)
{
    if (!CheckFill(key))
        return false;
    Pay(key, GetFillPrice(key));
    ColleagueType::SetPotential(key, GetRequirement(key));
    return true;
}

bool ColleagueGrowth::PrepareTranscendence(int key)
{
    if (!CheckCanTranscend(key) || !Require(ColleagueType::GetTransable(key), "UI_colleague_msg_03"))
        return false;
    Player::SetNext(ColleagueType::GetChapter(key), ColleagueType::GetTranscendence(key) + 1, false);
    return true;
}

} // namespace wl
