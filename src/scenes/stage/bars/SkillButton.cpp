#include "scenes/stage/bars/SkillButton.h"

#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(SkillButton);

namespace {

constexpr int TenthsPerSecond = 10;
constexpr int NoCountdown = -1;
// An open slot with no skill is a faint socket in one quiet colour, whoever owns it, so that it reads as free rather
// than as a skill whose picture is missing; a slot that cannot be opened yet is the same faint socket with a small
// lock. The bar then reads as the skills it holds, each in its owner's colour, the one slot that can be bought stands
// out in its owner's, and no slot is a bare lock on the plate.
constexpr Color SocketColor = Palette::Lilac;
constexpr float EmptyFrameAlpha = 0.35f;
constexpr float LockedFrameAlpha = EmptyFrameAlpha;
constexpr float LockedIconAlpha = 0.55f;
constexpr float LockedLockAlpha = 0.7f;
constexpr float LockSize = 38;
constexpr float LockedLockSize = 24;

const char* LockSprite(SkillSlot::State state)
{
    switch (state) {
    case SkillSlot::State::Locked: return "1cha_skill03";
    case SkillSlot::State::Buyable: return "key_icon03";
    default: return "Empty";
    }
}

} // namespace

void SkillButton::Bind(Layout& layout)
{
    _Sprite = {layout["Icon"], layout["Cover"], layout["Frame"], layout["Lock"]};
    _OwnerColor = _Sprite.Frame->GetColor();
    _Countdown = layout["Countdown"];
    _CountdownPlate = layout["CountdownPlate"];
    _Cooling = layout["Cooling"];
    _Activity = layout["Activity"];
    _Flash = layout["Flash"];
}

void SkillButton::SetSkill(SkillSlot::State state, int skill)
{
    _Sprite.Lock->SetSprite(LockSprite(state));
    const bool locked = state == SkillSlot::State::Locked;
    const bool empty = state == SkillSlot::State::Open && skill == 0;
    _Sprite.Frame->SetColor(locked || empty ? SocketColor : _OwnerColor);
    _Sprite.Frame->GetNode().SetAlpha(locked ? LockedFrameAlpha : empty ? EmptyFrameAlpha : 1);
    _Sprite.Icon->GetNode().SetAlpha(locked ? LockedIconAlpha : 1);
    _Sprite.Lock->GetNode().SetAlpha(locked ? LockedLockAlpha : 1);
    const float lockSize = locked ? LockedLockSize : LockSize;
    _Sprite.Lock->GetNode().SetSize({lockSize, lockSize});
    if (state == SkillSlot::State::Open && skill != 0) {
        _Sprite.Icon->SetPicture(Skill::GetTexture(skill));
        return;
    }
    _Sprite.Icon->SetPicture(ResourceMgr::GetTexture("Skill", "skill_box01"));
    _Cooling->SetActive(false);
    ShowCovered();
}

void SkillButton::SetActivity(double share)
{
    _Activity->SetValue(share);
    _Activity->SetActive(share > 0);
}

void SkillButton::ShowCooling(double seconds, float coolTime, bool held)
{
    // Only the picture shows the countdown, so undrawn it is written when a frame is drawn again.
    _Unwritten = seconds;
    if (IsDrawn())
        WriteCountdown(seconds);
    _Sprite.Cover->SetFillAmount(static_cast<float>(seconds) / coolTime);
    if (!held)
        _Cooling->SetActive(true);
}

void SkillButton::ShowCovered()
{
    ClearCountdown();
    _Sprite.Cover->SetFillAmount(1);
}

void SkillButton::ShowReady()
{
    ClearCountdown();
    _Sprite.Cover->SetFillAmount(0);
    if (_Cooling->IsActive())
        _Flash->Restart();
    _Cooling->SetActive(false);
}

void SkillButton::CatchUp()
{
    if (_Unwritten)
        WriteCountdown(*_Unwritten);
}

void SkillButton::WriteCountdown(double seconds)
{
    _Unwritten.reset();
    if (_Tenths.ChangesTo(static_cast<int>(seconds * TenthsPerSecond))) {
        _Countdown->SetText(SystemMgr::GetTimeSec(seconds));
        _CountdownPlate->SetActive(true);
    }
}

void SkillButton::ClearCountdown()
{
    _Unwritten.reset();
    if (_Tenths.ChangesTo(NoCountdown)) {
        _Countdown->SetText({});
        _CountdownPlate->SetActive(false);
    }
}

} // namespace wl
