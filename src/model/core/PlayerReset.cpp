/*
 * Returns the player to the state of a new account. The record is replaced as a whole, then each
 * table that holds player state resets its own part, and last the kept stats are dropped. A new
 * table with player state has to be added to this list, or its old values outlive the reset.
 */
#include "model/core/Player.h"

#include "model/core/Accumulate.h"
#include "model/core/Achieve.h"
#include "model/core/ChargeItem.h"
#include "model/core/Element.h"
#include "model/core/EventList.h"
#include "model/core/EventMission.h"
#include "model/core/Item.h"
#include "model/core/Mission.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/SkillTotal.h"
#include "model/growth/Skin.h"
#include "model/modes/ExploreReward.h"
#include "model/online/Advertise.h"
#include "model/shop/Gacha.h"
#include "model/shop/Monthly.h"
#include "model/shop/PassMission.h"
#include "model/shop/Store.h"
#include "model/shop/StoreReward.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Buff.h"
#include "model/stage/Chapter.h"
#include "model/stage/Skill.h"
#include "model/stage/Star.h"

namespace wl {

void Player::Reset()
{
    // Every field takes its default, including the id, token and name, so `_NextAuto` becomes true
    // and the blocked players and tutorials are emptied. The setters are bypassed, so this
    // assignment sends no column and keeps no previous chapter or stage.
    _Record = {};
    Accumulate::Reset();
    Item::Reset();
    ChargeItem::Reset();
    Chapter::Reset();
    Star::Reset();
    Element::Reset();
    FishingRod::Reset();
    Guardian::Reset();
    FishingRodSkin::Reset();
    Skin::Reset();
    Artifact::Reset();
    CatSkill::Reset();
    Treasure::Reset();
    ColleagueType::Reset();
    Skill::Reset();
    ExploreReward::Reset();
    Gacha::Reset();
    Buff::Reset();
    PromotionStat::Reset();
    Store::Reset();
    Advertise::Reset();
    Mission::Reset();
    Achieve::Reset();
    TimePackage::Reset();
    Collect::Reset();
    Monthly::Reset();
    PassMission::Reset();
    EventList::Reset();
    EventMission::Reset();
    Zodiac::Reset();
    StoreReward::Reset();
    SkillTotal::Reset();
    // Comes last because a stat computed during the resets above could have been summed from a mix
    // of old and new values, and would otherwise be kept.
    ForgetStats();
}

} // namespace wl
