/*
 * Moves a colleague about by turns of rest and walking. `SetAction` picks one of the two, and the
 * end of either calls it again: a rest through a timer, a walk through its tween. `SetColleague`
 * starts this loop.
 */
#include "scenes/stage/combat/ColleagueCat.h"

#include "engine/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/layout/Layout.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "scenes/stage/combat/SkillSpeech.h"

namespace wl {

WL_ELEMENT(ColleagueCat);

namespace {

/// The ground that it walks, in its parent's units.
constexpr int Left = -200, Right = 200, Front = -460, Rear = -340;
constexpr float SecondsPerUnit = 0.01f;
constexpr float ModelScale = 1.5f;
constexpr float DepthPerLayer = 15;
constexpr int ShortestRest = 2, LongestRest = 4;

} // namespace

void ColleagueCat::Bind(Layout& layout)
{
    _SkeletonAnimation = layout["Model"];
    _Bubble = layout["Speech"];
    _TweenPosition = layout["Walk"];
    _TweenPosition->_OnFinished = [this](Tween&) { SetAction(); };
}

void ColleagueCat::SetColleague(int colleague)
{
    if (!ColleagueType::IsRecruited(colleague))
        return;
    _SkeletonAnimation->SetSkin(ColleagueMain::GetTextureName(colleague, ColleagueType::GetTranscendence(colleague)));
    SetActive(true);
    SetAction();
}

void ColleagueCat::SetCatDesc(const std::string& desc)
{
    GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount() - 1); // The latest line lies on top.
    _Bubble->SetCatDesc(desc);
}

void ColleagueCat::Update()
{
    // Lower on the ground means a higher layer: y = -340 gives 22 and y = -460 gives 30.
    GetNode().SetLayer(static_cast<int>(std::abs(Position().y) / DepthPerLayer));
}

void ColleagueCat::SetAction()
{
    // Draws 0 or 1, so walking and resting are equally likely.
    if (Random::Range(0, 2) == 1)
        return Walk();
    // Two rests in a row let the idle animation run on instead of starting over.
    if (_SkeletonAnimation->GetAnimation() != "Idle")
        _SkeletonAnimation->SetAnimation("Idle", true);
    // The end is left out of the draw, so the + 1 allows rests of 2, 3 or 4 seconds.
    Invoke("SetAction", Random::Range(ShortestRest, LongestRest + 1), [this] { SetAction(); });
}

void ColleagueCat::Walk()
{
    const Vec2 from = Position();
    const Vec2 to{Random::Range(Left, Right), Random::Range(Front, Rear + 1)};
    _TweenPosition->SetMove(from, to);
    // Keeps the pace the same over any distance: 300 units take 3 seconds.
    _TweenPosition->SetDuration(Distance(from, to) * SecondsPerUnit);
    _TweenPosition->Restart();
    CheckWay(from.x > to.x);
    _SkeletonAnimation->SetAnimation("Walk", true);
}

void ColleagueCat::CheckWay(bool left)
{
    // A positive x scale faces left; walking right mirrors the model.
    _SkeletonAnimation->GetNode().SetScale({left ? ModelScale : -ModelScale, ModelScale});
}

} // namespace wl
