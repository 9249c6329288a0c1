/*
 * Runs one clip and one particle effect at a time on a shared overlay. Each `Show` starts its kind
 * and opens the overlay; `Update` then polls both, and the one that has stopped playing closes the
 * overlay and runs its stored action. `SetLabel` only fills in the texts and plays nothing, so the
 * caller shows the card itself.
 */
#include "scenes/core/parts/AnimationMgr.h"

#include "base/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "model/core/Player.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"

namespace wl {
namespace {

// Both ends count as battles, so this relies on the battle keys standing in one unbroken run from
// `BattleTouch` to `BattleDraw`.
bool IsBattle(int chapter)
{
    return chapter >= ChapterKey::BattleTouch && chapter <= ChapterKey::BattleDraw;
}

std::string TitleOf(int chapter)
{
    switch (chapter) {
    case ChapterKey::GoldMine: return CSVMgr::GetString("GoldMine");
    case ChapterKey::StardustLake: return CSVMgr::GetString("StardustLake");
    case ChapterKey::MagicPlanet: return CSVMgr::GetString("MagicPlanet");
    case ChapterKey::TreasureHunt: return CSVMgr::GetString("TreasureHunt");
    case ChapterKey::ElementCollect: return CSVMgr::GetString("ElementCollect");
    case ChapterKey::Sanctuary: return CSVMgr::GetString("Sanctuary");
    default:
        return IsBattle(chapter) ? CSVMgr::GetString("FishingBattle") : CSVMgr::GetString("Chapter_Number", chapter);
    }
}

std::string SubtitleOf(int chapter, int stage)
{
    if (chapter == ChapterKey::Sanctuary)
        return {};
    // Stages count from 0 but are shown from 1: stage 4 reads as 5. A battle uses the stage's own
    // name instead.
    return IsBattle(chapter) ? Stage::GetName(stage) : CSVMgr::GetString("stage_name", stage + 1);
}

} // namespace

WL_ELEMENT(AnimationMgr);

void AnimationMgr::Bind(Layout& layout)
{
    _Label.Title = layout["Title"];
    _Label.Subtitle = layout["Subtitle"];
    _ParticleSystem = layout.All("Effect");
    _Animation = layout["Clips"];
}

void AnimationMgr::Show(std::string_view animation, Action action)
{
    PlayAnimation(animation, std::move(action));
    Open();
}

void AnimationMgr::Show(int num, Action action)
{
    PlayParticle(num, std::move(action));
    Open();
}

void AnimationMgr::SetLabel(int chapter)
{
    _Label.Title->SetText(TitleOf(chapter));
    _Label.Subtitle->SetText(SubtitleOf(chapter, Player::GetStageNow()));
}

void AnimationMgr::PlayAnimation(std::string_view name, Action action)
{
    _Animation->Play(name);
    _Animation->SetActive(true);
    _AnimationEnd = std::move(action);
    _AnimationPlay = true;
}

void AnimationMgr::PlayParticle(int num, Action action)
{
    // Checked before any state changes, so a bad number leaves a running effect and its action
    // untouched.
    if (num < 0 || num >= std::ssize(_ParticleSystem))
        throw Error("there is no full-screen effect {}", num);
    // A finished clip holds its last pose, which may cover the screen.
    _Animation->SetActive(_AnimationPlay);
    _ParticleEnd = std::move(action);
    _ParticleNum = num;
    _ParticleSystem[num]->Play();
    _ParticlePlay = true;
}

void AnimationMgr::Update()
{
    CheckParticle();
    CheckAnimation();
}

void AnimationMgr::CheckParticle()
{
    if (!_ParticlePlay || _ParticleSystem[_ParticleNum]->IsPlaying())
        return;
    // Cleared before `Finish`, because the action may start the next effect, which sets the flag
    // again.
    _ParticlePlay = false;
    Finish(_ParticleEnd);
}

void AnimationMgr::CheckAnimation()
{
    if (!_AnimationPlay || _Animation->IsPlaying())
        return;
    _AnimationPlay = false;
    Finish(_AnimationEnd);
}

void AnimationMgr::Finish(Action& action)
{
    // Closed before the action runs: an action that shows the next animation opens the overlay
    // again, and closing afterwards would hide it.
    Close();
    // Taken out first, since it may show the next animation and leave an action of its own.
    if (const Action end = std::exchange(action, {}))
        end();
}

} // namespace wl
