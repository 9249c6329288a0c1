/*
 * Answers yes or no for a button by polling the growth, equipment, shop and ad models at the
 * moment of the call; nothing is stored here. The conditions are joined with ||, so the first yes
 * ends the search and later models are not asked. Some answers build on others: Explore includes
 * SeasonRank, Friend asks Colleague about the whole roster, and Colleague includes AbilityRoll.
 */
#include "model/stage/Badges.h"

#include "model/core/Achieve.h"
#include "model/core/Item.h"
#include "model/core/Mission.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/Tier.h"
#include "model/modes/ExploreReward.h"
#include "model/online/Advertise.h"
#include "model/shop/Gacha.h"
#include "model/shop/StoreReward.h"
#include "model/stage/StageProgress.h"
#include "model/stage/Star.h"

#include <algorithm>

namespace wl {

namespace {

using RedDot = Item::RedDot;

constexpr int BuffAdSlots[] = {4, 5, 6, 7};
constexpr int FirstPurchaseUnclaimed = 1;

bool AnyDot(std::initializer_list<RedDot> dots)
{
    return std::ranges::any_of(dots, Item::GetRedDot);
}

bool AnyWatchable(std::initializer_list<int> slots)
{
    return std::ranges::any_of(slots, Advertise::GetWatchable);
}

// Tries the indexes from 0 up and stops at the first hit: a count of 3 tries 0, 1 and 2, and a
// count of 0 gives false. The parameter is a plain function pointer, so a lambda with captures
// does not fit.
bool AnyBelow(int count, bool (*holds)(int))
{
    for (int i = 0; i < count; ++i)
        if (holds(i))
            return true;
    return false;
}

// Bag and Gacha share this, so a slot added here lights both buttons.
bool HasEquipmentVideo()
{
    return AnyWatchable({Advertise::FishingRodDraw, Advertise::ArtifactDraw, Advertise::ZodiacDraw});
}

} // namespace

bool Badges::Grow()
{
    // The tier asked about is the one above the player's: in tier 3 it is tier 4.
    return AnyDot({RedDot::CatLevelUp, RedDot::LevelPoint}) || PromotionStat::GetChangeable() ||
           CatSkill::GetUpgradable() || Advertise::GetWatchable(Advertise::CatSkillDraw) ||
           Tier::IsRecommended(Player::GetTier() + 1);
}

bool Badges::Bag()
{
    // This must stay ahead of the return. GetMakeable takes no treasure and reports on them
    // together, so without the loop it could answer from materials counted earlier.
    for (const int treasure : Treasure::GetData())
        Treasure::CheckMakeable(treasure);
    return FishingRod::GetUpgradable() || Artifact::GetUpgradable() || Treasure::GetMakeable() ||
           Zodiac::GetUpgradeable() || HasEquipmentVideo() || Treasure::GetUpgradeable();
}

bool Badges::Friend()
{
    return AnyBelow(ColleagueType::Count, Colleague) || Guardian::GetUpgradable() ||
           Advertise::GetWatchable(Advertise::GuardianDraw);
}

bool Badges::SeasonRank()
{
    return Player::GetBattleTouchPrevRank() > 0 || Player::GetBattleArrowPrevRank() > 0 ||
           Player::GetBattleSlidePrevRank() > 0 || Player::GetBattleDrawPrevRank() > 0;
}

bool Badges::Explore()
{
    // The battle dot counts only once exploring is unlocked; the other dots have no such condition
    // here.
    return ExploreReward::GetRewardableExplore() || SeasonRank() ||
           AnyDot({RedDot::Lake, RedDot::Planet, RedDot::Hunt, RedDot::Collect, RedDot::Sanctuary, RedDot::Mine}) ||
           (Item::GetRedDot(RedDot::Battle) && !StageProgress::IsExploreLocked());
}

bool Badges::Gacha()
{
    // The wl:: is needed: inside this class, plain Gacha names the member function and hides the
    // model class.
    return wl::Gacha::GetRewardable(GachaKey::FishingRod) || wl::Gacha::GetRewardable(GachaKey::Artifact) ||
           wl::Gacha::GetRewardable(GachaKey::Zodiac) || HasEquipmentVideo() ||
           AnyWatchable({Advertise::CatSkillDraw, Advertise::GuardianDraw});
}

bool Badges::Shop()
{
    return AnyDot({RedDot::StoreCounter0, RedDot::StoreCounter1, RedDot::StoreBuyable}) ||
           StoreReward::GetRewardable() || Player::GetFirstPurchase() == FirstPurchaseUnclaimed;
}

bool Badges::AdBuff()
{
    return std::ranges::any_of(BuffAdSlots, Advertise::GetWatchable);
}

bool Badges::WorldMap()
{
    return Star::GetRewardable() || Star::GetEquipable();
}

bool Badges::Missions()
{
    return Achieve::GetRewardable() || Mission::GetRewardable(ResetType::Day) ||
           Mission::GetRewardable(ResetType::Repeat);
}

bool Badges::CollectBook()
{
    return FishingRod::GetRewardable() || Artifact::GetRewardable() || Collect::GetRewardable() ||
           Zodiac::GetRewardable();
}

bool Badges::Colleague(int colleague)
{
    // An unrecruited colleague is judged by its rescue alone, so its level, transcendence and
    // ability roll cannot light the badge.
    if (!ColleagueType::IsRecruited(colleague))
        return ColleagueGrowth::IsRescueOpen(colleague);
    return (Item::GetColleagueRedDot(colleague) && !ColleagueGrowth::IsMaxLevel(colleague)) ||
           ColleagueType::GetTransable(colleague) || AbilityRoll(colleague);
}

bool Badges::AbilityRoll(int colleague)
{
    // The ad slots of the colleagues must be consecutive and in colleague order: colleague 2 uses
    // FirstColleagueAbility + 2. The comparison is strict, so the roll opens just after the stored
    // time, not at it.
    return Advertise::GetWatchable(Advertise::FirstColleagueAbility + colleague) &&
           ColleagueType::GetAbilityTime(colleague) < SystemMgr::GetTimestamp();
}

} // namespace wl
