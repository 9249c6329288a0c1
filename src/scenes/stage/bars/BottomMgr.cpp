/*
 * Drives the skill bar: each update checks the slots, draws them when a frame is drawn, and fires
 * ready skills if the auto-skill is on. Taps and the auto-skill share UseSkill, which starts the
 * slot's timers and a short hold over the whole bar, so two skills cannot go off together.
 * Cool-downs and activity times live in Player and the toggles in PrefsMgr; the bar itself keeps
 * little beyond the hold.
 */
#include "scenes/stage/bars/BottomMgr.h"

#include "model/core/Accumulate.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SceneName.h"
#include "model/growth/ColleagueType.h"
#include "model/online/BoardText.h"
#include "model/online/NetworkMgr.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/skills/ColleagueSkillMgr.h"
#include "scenes/online/chat/ChattingMgr.h"
#include "scenes/stage/bars/SkillButton.h"
#include "scenes/stage/bars/SkillUnlockMgr.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/story/TutorialMgr.h"

namespace wl {

WL_ELEMENT(BottomMgr);

namespace {

/// The order in which the auto-skill tries the slots: that in which the colleagues join.
constexpr int SkillOrder[SkillSlot::Count] = {0, 1, 3, 2, 4, 5, 7, 6, 8, 9};
constexpr double HoldSeconds = 0.5;

bool HasColleague()
{
    // The Fire colleague stands for having any: the auto, hide and plus buttons all depend on this
    // check.
    return ColleagueType::IsRecruited(ColleagueType::Fire);
}

} // namespace

void BottomMgr::Bind(Layout& layout)
{
    _Obj = {layout["Plus"], layout["Auto"], layout["AutoOff"], layout["Plus/Dot"]};
    _Slots = layout.All("Skill");
    _ChatLine = layout["ChatLine"];
    _HideButton = layout["Hide"];
    _TweenRotation = layout["AutoSpin"];
    _TweenPosition = layout["Tuck"];
    _TweenPosition->_OnFinished = [this](Tween&) { TweenEnd(); };
    for (int slot = 0; slot < SkillSlot::Count; ++slot)
        layout.OnClick(Format("Skill{0}", slot), [this, slot] { Click_Skill(slot); });
    layout.OnClick("Auto", &BottomMgr::Click_Auto);
    layout.OnClick("Hide", &BottomMgr::Click_Hide);
    layout.OnClick("Plus", &BottomMgr::Click_Plus);
    layout.OnClick("Chatting", &BottomMgr::Click_Chatting);
}

void BottomMgr::Awake()
{
    Accumulate::_OnSkillSlotUnlocked.Connect(*this,
                                             [this](int slot) { SetSkill(slot, SkillSlot::GetSkill(slot), false); });
}

void BottomMgr::Update()
{
    if (!isActive())
        return;
    // The order matters because a use holds the bar at once. If slots 3 and 2 are both ready, 3
    // fires and 2 is already held when its turn comes. If the use of 3 is refused, no hold starts
    // and 2 is tried in the same pass.
    for (const int slot : SkillOrder)
        CheckSkillCool(slot);
    // Undrawn, the bar is left as it stands, and shown afresh before the next drawn frame.
    if (IsDrawn() && _Badge.IsDue())
        DrawDot();
}

void BottomMgr::CatchUp()
{
    if (!isActive())
        return;
    // Draws without firing: the result of DrawSlot is dropped here, and using skills is left to
    // Update.
    for (int slot = 0; slot < SkillSlot::Count; ++slot)
        DrawSlot(slot);
    DrawDot();
}

void BottomMgr::DrawDot()
{
    if (SystemMgr::GetScene() == SceneName::Stage)
        _Obj.EmptySlotDot->SetActive(SkillSlot::HasEmpty());
}

void BottomMgr::Show(bool reset)
{
    SetScreen(reset);
    Open();
}

void BottomMgr::SetScreen(bool reset)
{
    for (int slot = 0; slot < SkillSlot::Count; ++slot)
        SetSkill(slot, SkillSlot::GetSkill(slot), false);
    // Cool-downs are cleared after the slots are set; SetSkill was called without reset and leaves
    // them alone.
    if (reset)
        ResetCoolTime();
    DrawAuto();
    SkillHide(true);
    ChattingMgr::Instance().Set_FirstChat();
}

void BottomMgr::SetSkill(int slot, int skill, bool reset)
{
    const SkillSlot::State state = SkillSlot::GetState(slot);
    _Slots.at(slot)->SetSkill(state, skill);
    // A slot that is not open, or is empty, has its picture set but its timers left untouched.
    if (state != SkillSlot::State::Open || skill == 0)
        return;
    if (reset)
        Player::SetSkillCool(slot, Skill::GetCoolTime(skill));
    // Happens with or without reset, so setting a skill also ends the activity time left in that
    // slot.
    Player::SetSkillTime(slot, 0);
}

void BottomMgr::ResetCoolTime()
{
    for (int slot = 0; slot < SkillSlot::Count; ++slot)
        if (SkillSlot::GetSkill(slot) != 0)
            Player::SetSkillCool(slot, 0);
}

void BottomMgr::SkillHide(bool jump)
{
    // The preference reads the opposite way from its name: false means tucked and tween position
    // 1, true means 0. Click_Hide flips it first and then calls this to move the bar.
    const bool tucked = !PrefsMgr::GetSkillHide();
    _HideButton->SetSprite(tucked ? "main_arrow02" : "main_arrow01");
    if (jump)
        _TweenPosition->JumpTo(tucked ? 1 : 0);
    else
        _TweenPosition->Play(tucked);
}

void BottomMgr::TweenEnd()
{
    if (TutorialMgr* tutorial = TutorialMgr::Find())
        tutorial->CheckSkill();
}

void BottomMgr::DrawAuto()
{
    _Obj.AutoOff->SetActive(!PrefsMgr::GetSkillAuto());
    _TweenRotation->SetEnabled(PrefsMgr::GetSkillAuto());
}

void BottomMgr::CheckSkillCool(int slot)
{
    // Both branches must give the same answer, or the auto-skill would behave differently when
    // nothing is drawn. IsReady only skips the drawing.
    const bool ready = IsDrawn() ? DrawSlot(slot) : IsReady(slot);
    if (ready && PrefsMgr::GetSkillAuto() && SkillSlot::GetState(slot) == SkillSlot::State::Open)
        UseSkill(slot);
}

bool BottomMgr::DrawSlot(int slot)
{
    SkillButton& button = *_Slots[slot];
    const int skill = SkillSlot::GetSkill(slot);
    const double active = skill == 0 ? 0 : Player::GetSkillTime(slot);
    // The share still to run: 3 seconds left of an activity of 12 give 0.25. An empty slot gives 0
    // without asking for a skill's activity.
    button.SetActivity(active > 0 ? active / SkillSlot::GetActivity(skill) : 0);

    // Cooling is tested before the hold, so a cooling slot goes on showing its countdown while the
    // bar is held.
    if (const double cool = skill == 0 ? 0 : Player::GetSkillCool(slot); cool > 0) {
        button.ShowCooling(cool, Skill::GetCoolTime(skill), IsHeld());
        return false;
    }
    if (skill == 0 || IsHeld()) {
        button.ShowCovered();
        return false;
    }
    button.ShowReady();
    return true;
}

bool BottomMgr::IsReady(int slot) const
{
    return SkillSlot::GetSkill(slot) != 0 && Player::GetSkillCool(slot) <= 0 && !IsHeld();
}

bool BottomMgr::IsHeld() const
{
    // The bound is inclusive: after a use at 100.0 the bar is held up to and including 100.5. The
    // initial _Delay of 0 holds nothing once time stamps are above 0.
    return SystemMgr::GetTimestamp() <= _Delay;
}

void BottomMgr::UseSkill(int slot)
{
    // A refused use costs nothing: neither the hold nor the slot's timers start.
    if (!UnitCat::Instance().UseSkill(SkillSlot::GetSkill(slot), 1))
        return;
    _Delay = SystemMgr::GetTimestamp() + HoldSeconds;
    SkillSlot::StartTimers(slot);
}

void BottomMgr::Click_Skill(int slot)
{
    switch (SkillSlot::GetState(slot)) {
    case SkillSlot::State::Locked: PlayLocked(); break;
    case SkillSlot::State::Buyable:
        PlayClick();
        // The popup may call back later, so the callback is tied to the bar's lifetime. It takes
        // the slot, skill and reset of SetSkill.
        SkillUnlockMgr::Instance().Show(slot, WhileAlive(*this, std::bind_front(&BottomMgr::SetSkill, this)));
        break;
    case SkillSlot::State::Open:
        // Checked at the tap itself, so a slot that is empty, cooling or held ignores it without a
        // sound.
        if (IsReady(slot))
            UseSkill(slot);
    }
}

void BottomMgr::Click_Auto()
{
    PlayClick();
    if (HasColleague()) {
        PrefsMgr::SetSkillAuto(!PrefsMgr::GetSkillAuto());
        DrawAuto();
    } else {
        Notice::ToastKey("UI_colleague_msg_12");
    }
    // Reached on both paths, so the tutorial moves on even when only the toast was shown.
    TutorialMgr::Advance();
}

void BottomMgr::Click_Hide()
{
    if (!HasColleague())
        return;
    PlayClick();
    PrefsMgr::SetSkillHide(!PrefsMgr::GetSkillHide());
    SkillHide(false);
}

void BottomMgr::Click_Plus()
{
    PlayClick();
    if (HasColleague())
        ColleagueSkillMgr::Instance().Show();
    else
        Notice::ToastKey("UI_colleague_msg_13");
    TutorialMgr::Advance();
}

void BottomMgr::Click_Chatting()
{
    PlayClick();
    if (Accumulate::GetData(Stat::StageClear) > 0)
        NetworkMgr::SelectRanking(Ranking::ForChat);
    else
        Notice::ToastKey("Unlock_Chatting");
}

void BottomMgr::SetChat(const std::string& name, const std::string& chat)
{
    _ChatLine->SetText(Format("{0} : {1}", name, chat));
}

void BottomMgr::SetBoard(const BoardNotice& notice)
{
    // A notice that yields no text leaves the line before it standing.
    if (const std::optional<std::string> text = GetBoardText(notice))
        _ChatLine->SetText(*text);
}

} // namespace wl
