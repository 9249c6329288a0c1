/*
 * Tiers are numbered from 0 in the order of loading, and the rules compare such a number with the
 * tier kept by Player. PrepareChallenge sets up the next tier's fight but does not itself raise
 * the tier.
 */
#include "model/growth/Tier.h"

#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/growth/CatLevel.h"
#include "model/online/CSVMgr.h"
#include "model/stage/ChapterKey.h"

namespace wl {

void Tier::Clear()
{
    _CSV.Clear();
}

void Tier::ADD(const CsvRow& row)
{
    // Cell 0 is not read: the row's position is its tier.
    _CSV.Add(_CSV.Size(), {._Name = row.Text(1),
                           ._Texture = row.Text(2),
                           ._StatValue = row.Int(3),
                           ._Level = row.Int(4),
                           ._Info = row.Text(5)});
}

std::string Tier::GetName(int tier)
{
    return CSVMgr::GetString(_CSV.At(tier)._Name);
}

const Picture* Tier::GetTexture(int tier)
{
    return ResourceMgr::GetTexture("Tier", _CSV.At(tier)._Texture);
}

bool Tier::IsReached(int tier)
{
    return tier <= Player::GetTier();
}

bool Tier::IsNext(int tier)
{
    // The second test matters at the top: with 10 tiers and the player at tier 9, tier 10 has no
    // row.
    return tier == Player::GetTier() + 1 && tier < GetCnt();
}

bool Tier::IsRecommended(int tier)
{
    // IsNext comes first, so GetLevel is asked only for a tier that has a row.
    return IsNext(tier) && CatLevel::GetLevel() >= GetLevel(tier);
}

bool Tier::PrepareChallenge(int tier)
{
    if (!IsNext(tier))
        return false;
    Player::SetNext(ChapterKey::Challenge, tier, false);
    CounterFacts::Report(Stat::Challenge_Play, 1);
    return true;
}

} // namespace wl
