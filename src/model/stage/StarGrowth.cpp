/*
 * Raises a star's level in two alternating steps. Upgrades add levels up to the ceiling of the
 * current overcome grade, and a successful overcome then moves on to the next grade. GetStep
 * derives the step from the stored values each time, and pricing, payment and both actions rely on
 * it, so no step is saved anywhere.
 */
#include "model/stage/StarGrowth.h"

#include "engine/Random.h"
#include "model/core/Notice.h"
#include "model/equipment/Guardian.h"
#include "model/stage/Chapter.h"
#include "model/stage/OvercomeChapter.h"
#include "model/stage/Star.h"

namespace wl::StarGrowth {

Step GetStep(int chapter)
{
    const int level = Star::GetEnchant(chapter);
    // The chapter's own limit is tested first, so a star that has reached it needs no further
    // overcome. Below that, with a ceiling of 10, level 9 gives Upgrade and level 10 gives
    // Overcome.
    if (level >= Chapter::GetUpgradeLimit(chapter))
        return Step::Max;
    return level < OvercomeChapter::GetLV(Star::GetOvercome(chapter)) ? Step::Upgrade : Step::Overcome;
}

Resource GetPrice(int chapter)
{
    // At Max this still gives the upgrade cost, so callers must look at the step as well as the
    // price.
    return GetStep(chapter) == Step::Overcome ? OvercomeChapter::GetCost(Star::GetOvercome(chapter))
                                              : Chapter::GetUpgradeCost(chapter);
}

bool CanPay(int chapter)
{
    return GetStep(chapter) != Step::Max && Guardian::GetUnlock() && GetPrice(chapter).Check(false);
}

bool Enchant(int chapter)
{
    if (!Guardian::GetUnlock()) {
        Notice::Toast(Guardian::GetUnlockText());
        return false;
    }
    const Step step = GetStep(chapter);
    const Resource price = GetPrice(chapter);
    if (step == Step::Overcome || !price.Check(true) || step == Step::Max)
        return false;
    // The level is added by the callback handed to Use, so that it is tied to the payment.
    price.Use([chapter] { Star::AddEnchant(chapter, 1); });
    return true;
}

bool Overcome(int chapter)
{
    constexpr int Certain = 100;

    const Resource price = GetPrice(chapter);
    if (GetStep(chapter) != Step::Overcome || !price.Check(true))
        return false;
    // Paid before the draw, so a failed attempt costs as much as a successful one.
    price.Use();
    // The draw gives 0 to 99 and fails at or above the chance: with 30, the values 0 to 29
    // succeed, and from 100 on nothing fails.
    if (Random::Range(0, Certain) >= Star::GetOvercomePer(chapter)) {
        Notice::ToastKey("Overcome_fail");
        Star::AddOvercomeCount(chapter, 1);
        return false;
    }
    Notice::ToastKey("Overcome_success");
    Star::AddOvercome(chapter, 1);
    // Clearing the failures takes their bonus away, so the next grade starts from its base chance.
    Star::SetOvercomeCount(chapter, 0);
    return true;
}

} // namespace wl::StarGrowth
