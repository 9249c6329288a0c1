/*
 * Turns raw weights into the percentages of the rate screen. Get works out the share of each slot
 * at the level, and ListEntries does the same for the rewards inside the slot's table. Both go
 * through Hundredths, so a full set of shares adds up exactly.
 */
#include "model/shop/GachaOdds.h"

#include "base/Format.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/shop/Probability.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace wl {

namespace {

constexpr int ZodiacSlotCnt = 4;
constexpr int GuardianSlotCnt = 5;
/// The most that any but the last slot of the zodiac gacha lists.
constexpr int ZodiacEntryCnt = 30;

// A pull draws from all six slots of a level, so a slot left out here must have no weight, or the
// list would lack something that can drop.
int GetSlotCnt(int key)
{
    switch (key) {
    case GachaKey::Zodiac: return ZodiacSlotCnt;
    case GachaKey::Guardian: return GuardianSlotCnt;
    default: return GachaType::SlotCnt;
    }
}

constexpr std::int64_t HundredthsInAll = 10000;

/// Each weight's share of their sum in hundredths of a percent, so that the shares add up to 100.00%: what rounding
/// down leaves over goes a hundredth at a time to the largest remainders, the first of equal ones first.
std::vector<std::int64_t> Hundredths(const std::vector<int>& weights)
{
    std::int64_t total = 0;
    for (const int weight : weights)
        total += weight;
    std::vector<std::int64_t> shares(weights.size()), remainders(weights.size());
    std::int64_t given = 0;
    // Weights that are all 0 skip the division and leave every share at 0.
    for (std::size_t i = 0; i < weights.size() && total > 0; ++i) {
        // The constant is 64 bits wide, which widens the product: a weight of 300000 times 10000
        // would not fit an int.
        shares[i] = weights[i] * HundredthsInAll / total;
        remainders[i] = weights[i] * HundredthsInAll % total;
        given += shares[i];
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // Weights 1, 1, 1 give 3333 each with 1 left to hand out; the stable sort keeps equal
    // remainders in order, so the first becomes 3334.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return remainders[i]; });
    // Fewer hundredths are left over than there are nonzero remainders, so a weight of 0 never
    // receives one.
    for (std::size_t i = 0; total > 0 && given < HundredthsInAll; ++i, ++given)
        ++shares[order[i % order.size()]];
    return shares;
}

std::string PercentText(std::int64_t hundredths)
{
    return Format("{0:N2}%", static_cast<double>(hundredths) / 100);
}

std::vector<GachaOdds::Entry> ListEntries(int key, int slot, int table)
{
    const bool isZodiac = key == GachaKey::Zodiac;
    int count = Probability::GetCnt(table);
    if (isZodiac && slot < ZodiacSlotCnt - 1)
        count = std::min(count, ZodiacEntryCnt);

    // Weighs the whole table even when fewer entries are listed, so each chance is the true one
    // and a shortened list may add up to less than 100%.
    std::vector<int> weights(Probability::GetCnt(table));
    for (int num = 0; num < std::ssize(weights); ++num)
        weights[num] = Probability::GetProbability(table, num);
    const std::vector<std::int64_t> shares = Hundredths(weights);
    std::vector<GachaOdds::Entry> entries;
    entries.reserve(count);
    for (int num = 0; num < count; ++num)
        entries.push_back({Probability::GetReward(table, num), PercentText(shares[num])});
    return entries;
}

} // namespace

std::vector<GachaOdds::Slot> GachaOdds::Get(int key, int level)
{
    std::vector<int> weights(GetSlotCnt(key));
    for (int slot = 0; slot < std::ssize(weights); ++slot)
        weights[slot] = GachaType::Get_PerValue(key, level, slot);
    const std::vector<std::int64_t> shares = Hundredths(weights);
    std::vector<Slot> slots;
    slots.reserve(GetSlotCnt(key));
    for (int slot = 0; slot < GetSlotCnt(key); ++slot) {
        Slot& shown = slots.emplace_back(PercentText(shares[slot]),
                                         ListEntries(key, slot, GachaType::Get_Probability(key, level, slot)));
        // Judged by the weight and not by the text, because a very small weight can round down to
        // 0.00% and still drop.
        shown._Drops = weights[slot] > 0;
        // Stops at the first level with a weight: seen from level 3, a slot with 0 at level 4 and
        // 50 at level 5 gets 5. If no higher level drops it, _FromLevel stays empty.
        for (int later = level + 1; !shown._Drops && !shown._FromLevel && later <= GachaType::Get_LevelCnt(key);
             ++later)
            if (GachaType::Get_PerValue(key, later, slot) > 0)
                shown._FromLevel = later;
    }
    return slots;
}

} // namespace wl
