#include "model/shop/GachaOdds.h"

#include "base/Format.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/shop/Probability.h"

#include <algorithm>

namespace wl {

namespace {

constexpr int WeightPerPercent = 1000;
constexpr int ZodiacSlotCnt = 4;
constexpr int GuardianSlotCnt = 5;
/// The most that any but the last slot of the zodiac gacha lists.
constexpr int ZodiacEntryCnt = 30;

int GetSlotCnt(int key)
{
    switch (key) {
    case GachaKey::Zodiac: return ZodiacSlotCnt;
    case GachaKey::Guardian: return GuardianSlotCnt;
    default: return GachaType::SlotCnt;
    }
}

double ToPercent(int weight)
{
    return static_cast<double>(weight) / WeightPerPercent;
}

std::vector<GachaOdds::Entry> ListEntries(int key, int slot, int table)
{
    const bool isZodiac = key == GachaKey::Zodiac;
    int count = Probability::GetCnt(table);
    if (isZodiac && slot < ZodiacSlotCnt - 1)
        count = std::min(count, ZodiacEntryCnt);

    std::vector<GachaOdds::Entry> entries;
    for (int num = 0; num < count; ++num) {
        const int weight = Probability::GetProbability(table, num);
        entries.push_back({Probability::GetReward(table, num), isZodiac ? Format("{0:N3}%", ToPercent(weight))
                                                                        : Format("{0}%", weight / WeightPerPercent)});
    }
    return entries;
}

} // namespace

std::vector<GachaOdds::Slot> GachaOdds::Get(int key, int level)
{
    std::vector<Slot> slots;
    slots.reserve(GetSlotCnt(key));
    for (int slot = 0; slot < GetSlotCnt(key); ++slot)
        slots.push_back({Format("{0}%", ToPercent(GachaType::Get_PerValue(key, level, slot))),
                         ListEntries(key, slot, GachaType::Get_Probability(key, level, slot))});
    return slots;
}

} // namespace wl
