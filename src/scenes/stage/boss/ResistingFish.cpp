/*
 * Makes the boss bite and jump in turn by way of timers and a queue. A timer that runs out only
 * queues its move; CheckAction, called at each Update, starts the first one waiting when no other
 * is under way. The end of a move frees the fish and sets the timer for the next move of that
 * kind. ResistStart begins this cycle and ResistStop breaks it.
 */
#include "scenes/stage/boss/ResistingFish.h"

#include "model/stage/Boss.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/boss/BossScreen.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(ResistingFish);

namespace {

/// Has a tween turn round at its far end, and call `end` when it is home again.
void OnReturn(Tween& tween, Action end)
{
    tween._OnFinished = [end = std::move(end)](Tween& played) { played.IsForward() ? played.PlayReverse() : end(); };
}

} // namespace

void ResistingFish::BeforeBind(Attributes& attributes, Layout& layout)
{
    HookedFish::BeforeBind(attributes, layout);
    _Target = layout["Target"];
    _Wake = layout["Wake"];
    _TapHit = layout["TapHit"];
    _Lunge = layout["Lunge"];
    _Jump = layout["Jump"];
    _Spin = layout["Spin"];
    OnReturn(*_Lunge, [this] { AttackEnd(); });
    OnReturn(*_Jump, [this] { JumpEnd(); });
    layout.OnPress("Target", [this] { Click_Fish(); });
}

void ResistingFish::Update()
{
    HookedFish::Update();
    CheckAction();
}

void ResistingFish::SetProgressBar()
{
    BossScreen::Instance().SetHP(_HP, GetMaxHP());
}

void ResistingFish::MoveStart()
{
    // The target comes up on the fish at each jump, and the numbers of the blows before would lie on it.
    if (CanBeTapped())
        EffectMgr::Instance().KeepClear(*_Target, true);
    Sweep(static_cast<float>(Boss::GetMoveDistance(_BossKey)), Boss::GetMoveSpd(_BossKey));
}

double ResistingFish::ScaleHit(double damage, int skill) const
{
    return HitRules::ScaleForBoss(damage, skill, _BossKey);
}

std::optional<Rect> ResistingFish::NumberBox() const
{
    std::optional<Rect> box = HookedFish::NumberBox();
    if (!box)
        return box;
    // A blow that falls while it jumps or lunges rises as it comes back: the number keeps off the way between.
    Vec2 away{0};
    for (const Ref<Tween>& tween : {_Jump, _Lunge})
        if (tween->IsPlaying())
            away += tween->GetNode().Parent()->Position();
    // With away at (0, 100), the box is joined with a copy shifted by (0, -100), so it covers both
    // places and the gap between them.
    if (away != Vec2(0))
        box = box->Union({box->_Min - away, box->_Max - away});
    return box;
}

void ResistingFish::ResistStart()
{
    // ResistStop does not clear this flag. Left set by a fight that stopped in mid-move, it would
    // keep CheckAction from starting anything.
    _Action = false;
    Schedule(Move::Attack);
    Schedule(Move::Jump);
}

void ResistingFish::ResistStop()
{
    SetAirborne(false);
    // A tween left running would reach AttackEnd or JumpEnd and schedule a move after the stop.
    for (const Ref<Tween>& tween : {_Jump, _Spin, _Lunge}) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    // Both kinds of move share this name, so one call cancels both timers. Moves already due are
    // in the list and are dropped separately.
    CancelInvoke("Schedule");
    _ActionList.clear();
}

void ResistingFish::Schedule(Move move)
{
    const float seconds = move == Move::Attack ? GetAtkSpd() : Boss::GetJumpSec(_BossKey);
    // If both moves fall due together, the second waits in the list until the first has ended.
    Invoke("Schedule", seconds, [this, move] { _ActionList.push_back(move); });
}

void ResistingFish::CheckAction()
{
    if (_Action || _ActionList.empty())
        return;
    _Action = true;
    const Move move = _ActionList.front();
    _ActionList.pop_front();
    move == Move::Attack ? AttackStart() : JumpStart();
}

void ResistingFish::AttackStart()
{
    _Lunge->Restart();
    UseSkill(Skill::FishAttack, 1);
}

void ResistingFish::AttackEnd()
{
    _Action = false;
    Schedule(Move::Attack);
}

void ResistingFish::JumpStart()
{
    WaterDrop();
    SetAirborne(true);
    _Jump->Restart();
    // Only the jump tween ends the move; the spin merely plays beside it.
    _Spin->Restart();
}

void ResistingFish::JumpEnd()
{
    _Action = false;
    WaterDrop();
    SetAirborne(false);
    Schedule(Move::Jump);
}

void ResistingFish::SetAirborne(bool airborne)
{
    _Wake->SetActive(!airborne);
    _Target->SetActive(airborne && CanBeTapped());
}

void ResistingFish::Click_Fish()
{
    // Hidden at the first tap, so one jump gives at most one extra blow. The next jump brings it
    // back.
    _Target->SetActive(false);
    _TapHit->Play();
    UnitCat::Instance().UseSkill(Skill::JumpStrike, 1);
}

} // namespace wl
