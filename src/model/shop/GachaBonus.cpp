/*
 * Decides whether a level's bonus may be taken and pays it, leaving the count of claims and the
 * EXP to Gacha.
 */
#include "model/shop/GachaBonus.h"

#include "model/core/Notice.h"
#include "model/equipment/Zodiac.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/shop/RandomBox.h"

namespace wl {

GachaBonus::State GachaBonus::GetState(int key, int level)
{
    const int claimed = Gacha::GetReward(key);
    if (level <= claimed)
        return State::Claimed;
    // With 2 bonuses claimed, levels 1 and 2 are Claimed, level 3 is Claimable once completed, and
    // level 4 is NotYet even if it is completed too.
    return level == claimed + 1 && Gacha::GetRewardable(key) ? State::Claimable : State::NotYet;
}

std::vector<Resource> GachaBonus::Claim(int key, int level)
{
    if (GetState(key, level) != State::Claimable)
        return {};
    // Counting the claim turns this level to Claimed, so a repeated call returns nothing.
    Gacha::AddReward(key);
    const Resource bonus = GachaType::Get_Reward(key, level);
    std::vector<Resource> granted = bonus.Receive();
    if (bonus.GetDataType() == DataType::FishingRod)
        for (int copy = 0; copy < bonus.GetDataValue(); ++copy)
            RandomBox::Announce(bonus);
    return granted;
}

std::vector<Resource> GachaBonus::ClaimZodiac()
{
    constexpr int key = GachaKey::Zodiac;
    if (!Gacha::GetRewardable(key)) {
        Notice::ToastKey("Gacha_Bonus_msg_1");
        return {};
    }
    // Checked before any EXP is taken, so a refusal costs the player nothing.
    if (!Zodiac::CheckDataCnt(1))
        return {};
    // Takes a single bar: with a bar of 100, 250 EXP becomes 150, and another bonus can be claimed
    // at once.
    Gacha::Set_EXP(key, Gacha::GetNeededEXP(key));
    return GachaType::Get_Reward(key, Gacha::GetLevel(key)).Receive();
}

} // namespace wl
