/// The steps and values of a fight, in any fishing scene. A unit is `cat` or `fish`, the hooked one.
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "model/core/Player.h"
#include "playtest/Finder.h"
#include "playtest/Tour.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/SwimFish.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/DamageEffect.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl::playtest {
namespace {

WL_ENUM(Fighter, cat, fish)

Unit& ReadUnit(Words& words)
{
    // Enum throws for a name that is neither, so what is left after cat is fish.
    if (words.Enum<Fighter>() == Fighter::cat)
        return UnitCat::Instance();
    return HookedFish::Instance();
}

/// Uses a skill as its button would, owned or not, and with no cool-down.
const Step skill("skill", [](Session&, Words& words) {
    // Fails when the outcome and the wording disagree: "skill 5" throws if the skill is not taken,
    // and "skill 5 refused" throws if it is. The key is read first because "refused" follows it.
    const int key = words.Int();
    if (UnitCat::Instance().UseSkill(key, 1) == words.Skip("refused"))
        throw Error("Skill {} was not taken as expected", key);
});

// The unit's name comes before the number, as in "health fish 20". No frame is run here, so what
// follows from the new health waits for a later step that runs one.
const Step setHealth("health", [](Session&, Words& words) {
    Unit& unit = ReadUnit(words);
    unit.SetHP(words.Number());
});

/// Taps the living swimmer that is nearest to the middle of the water.
const Step strike("strike", [](Session& session, Words&) {
    std::optional<Vec2> point;
    FishingMgr::Instance().GetNode().ForEach([&point](Node& node) {
        // An inactive node counts as having no fish. The empty Vec2 is then only a filler, since
        // the test below looks at the fish before it uses the position.
        const auto* fish = node.IsActive() ? node.Find<SwimFish>() : nullptr;
        const Vec2 at = fish ? fish->GetAnchor().ScreenPosition() : Vec2{};
        // Only the sideways distance counts, not the height: of swimmers at x -120 and 80, the one
        // at 80 is tapped. At equal distance the first one visited stays.
        if (fish && fish->GetHP() > 0 && (!point || std::abs(at.x) < std::abs(point->x)))
            point = at;
    });
    if (!point)
        throw Error("No fish is swimming");
    // Tapped after the walk over the nodes is done, and with a copied position, so nothing here
    // depends on what the tap does to the fish.
    session.Tap(*point);
});

const Value fishing("fishing", [](Session&, Words&) { return NameOf(FishingMgr::Instance().GetFishingState()); });
const Value hp("hp", [](Session&, Words& words) { return ReadUnit(words).GetHP(); });
const Value maxHP("maxhp", [](Session&, Words& words) { return ReadUnit(words).GetMaxHP(); });
const Value catStat("catstat", [](Session&, Words& words) { return UnitCat::Instance().GetStat(words.Enum<Stat>()); });
const Value cool("cool", [](Session&, Words& words) { return Player::GetSkillCool(words.Int()); });
const Value fill("fill", [](Session&, Words& words) { return GetShown(words.Text()).Get<ProgressBar>().Value(); });
const Value x("x", [](Session&, Words& words) { return GetShown(words.Text()).Position().x; });
const Value width("width", [](Session&, Words& words) { return GetShown(words.Text()).Size().x; });
const Value height("height", [](Session&, Words& words) { return GetShown(words.Text()).Size().y; });
// Height grows upward, so the top edge is the larger y and the bottom edge the smaller.
const Value top("top", [](Session&, Words& words) { return GetShown(words.Text()).WorldBounds()._Max.y; });
const Value bottom("bottom", [](Session&, Words& words) { return GetShown(words.Text()).WorldBounds()._Min.y; });

// Counts active swimmers whatever their health, so the count can include one that strike would
// pass over.
const Value swimmers("swimmers", [](Session&, Words&) {
    int count = 0;
    FishingMgr::Instance().GetNode().ForEach(
        [&count](Node& node) { count += node.IsActive() && node.Find<SwimFish>(); });
    return count;
});

/// The damage numbers in flight.
std::vector<Node*> Numbers()
{
    // The pointers are not owned. Both callers use them at once, with no frame run in between that
    // could remove a node.
    std::vector<Node*> numbers;
    EffectMgr::Instance().GetNode().ForEach([&numbers](Node& node) {
        if (node.IsActive() && node.Find<DamageEffect>())
            numbers.push_back(&node);
    });
    return numbers;
}

// Includes numbers that have faded to nothing, which crowded leaves out.
const Value numbers("numbers", [](Session&, Words&) { return Numbers().size(); });

/// How many pairs of the numbers that are seen lie over each other.
const Value crowded("crowded", [](Session&, Words&) {
    std::vector<Rect> seen;
    for (Node* number : Numbers())
        if (number->Alpha() > 0)
            number->ForEach([&seen](Node& node) {
                // Each active label gives a rectangle of its own, so two labels within one number
                // can also make a pair. A label without a natural size gets an empty rectangle.
                if (const Label* label = node.Find<Label>(); label && node.IsActiveInHierarchy())
                    seen.push_back(Rect::Around(node.WorldPosition(), label->NaturalSize({}).value_or(Vec2(0))));
            });
    int pairs = 0;
    // The second index starts after the first, so no rectangle meets itself and each pair counts
    // once: three that all overlap each other give 3.
    for (size_t first = 0; first < seen.size(); ++first)
        for (size_t second = first + 1; second < seen.size(); ++second)
            pairs += seen[first].Overlaps(seen[second]);
    return pairs;
});

} // namespace
} // namespace wl::playtest
