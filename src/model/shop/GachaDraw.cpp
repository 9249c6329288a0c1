/*
 * Runs a pull from the lock check to the granted results. Buy checks the lock and the price, hands
 * the draw to the payment as a callback, and Gacha_Start then draws, grants, adds EXP and reports.
 * Each draw has two steps: GachaType picks a slot by the level's weights, and Probability picks a
 * reward from that slot's table.
 */
#include "model/shop/GachaDraw.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/StageLock.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Rarity.h"
#include "model/equipment/Zodiac.h"
#include "model/online/CSVMgr.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/shop/Probability.h"

namespace wl {

namespace {

void Report(int key, int count)
{
    // Each gacha is counted under the shared stat with its key; the three below are counted under
    // a stat of their own as well.
    CounterFacts::Report(Stat::Gacha_Play, count, std::to_string(key));
    switch (key) {
    case GachaKey::FishingRod: return CounterFacts::Report(Stat::Gacha_FishingRod, count);
    case GachaKey::Artifact: return CounterFacts::Report(Stat::Gacha_Artifact, count);
    case GachaKey::Zodiac: return CounterFacts::Report(Stat::Gacha_Zodiac, count);
    default: return;
    }
}

RareType GetZodiacReveal(double step)
{
    constexpr int FirstRareStep = 2;
    // The limit itself still belongs to SR: with a configured 3, steps 2 and 3 give SR, step 4
    // gives SSR and step 1 gives C.
    if (step > Config::GetValue("Chatboard_Zodiac"))
        return RareType::SSR;
    return step >= FirstRareStep ? RareType::SR : RareType::C;
}

} // namespace

bool GachaDraw::IsUnlocked(int key)
{
    switch (key) {
    case GachaKey::Zodiac: return !ZodiacLock.IsLocked();
    case GachaKey::CatSkill: return Player::GetCatSkillExtend(0) == 1;
    case GachaKey::Guardian: return Guardian::GetUnlock();
    default: return true;
    }
}

std::string GachaDraw::GetLockText(int key)
{
    switch (key) {
    case GachaKey::Zodiac: return ZodiacLock.Describe();
    case GachaKey::CatSkill: return CSVMgr::GetString("Open_Contents06", Config::GetValue("Unlock_CatSkillSlot"));
    case GachaKey::Guardian: return Guardian::GetUnlockText();
    default: return {};
    }
}

int GachaDraw::GetADKey(int key)
{
    return Gacha::GetResource(key, GachaOption::Video).GetDataKey();
}

bool GachaDraw::Check(int key, int option)
{
    if (!IsUnlocked(key)) {
        Notice::Toast(GetLockText(key));
        return false;
    }
    // The zodiac count is looked at only after the price has passed, so one refusal does not bring
    // a second one with it.
    return Gacha::GetResource(key, option).Check(true) &&
           (key != GachaKey::Zodiac || Zodiac::CheckDataCnt(Gacha::GetGachaCnt(key, option)));
}

bool GachaDraw::Buy(int key, int option, OnDrawn onDrawn)
{
    if (!Check(key, option))
        return false;
    // The callback holds its own copies, since it may run after Buy has returned. The level is
    // read when it runs, so the pulls use the level the player has by then.
    Gacha::GetResource(key, option).Use([key, option, onDrawn = std::move(onDrawn)] {
        onDrawn(Gacha_Start(key, Gacha::GetLevel(key), Gacha::GetGachaCnt(key, option)));
    });
    // True means that the payment was started, not that anything has been drawn.
    return true;
}

std::vector<Resource> GachaDraw::Gacha_Start(int key, int level, int count)
{
    // Zodiac pieces are stored together after the last pull, so that one request carries them all.
    const bool isZodiac = key == GachaKey::Zodiac;
    std::vector<Resource> results;
    for (int pull = 0; pull < count; ++pull) {
        const Resource drawn = Probability::GetData(GachaType::Get_GachaType(key, level));
        // Other kinds are granted pull by pull, and the results hold what Receive returned; zodiac
        // results hold the drawn pieces themselves until AddDrawn below.
        Append(results, isZodiac ? std::vector{drawn} : drawn.Receive());
    }
    // Added after the loop, one point a pull, so a level gained by this batch changes the odds
    // only from the next one.
    if (count > 0)
        Gacha::Add_EXP(key, count);
    Report(key, count);
    if (isZodiac)
        Zodiac::AddDrawn(results);
    Zodiac::CheckUpgradable();
    return results;
}

RareType GachaDraw::GetReveal(const Resource& result)
{
    // A zodiac piece is judged by its data value, taken as its step, and not by a rarity grade.
    if (result.GetDataType() == DataType::Zodiac)
        return GetZodiacReveal(result.GetDataValue());
    const auto grade = static_cast<RareType>(Rarity::Of(result).value_or(Rarity{})._Grade);
    // The grade is capped at this: a guardian is shown as SSR at most, anything else as UR at
    // most.
    const RareType grandest = result.GetDataType() == DataType::Guardian ? RareType::SSR : RareType::UR;
    return grade < RareType::SR ? RareType::C : std::min(grade, grandest);
}

} // namespace wl
