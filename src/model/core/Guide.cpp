/*
 * Walks the player along a table of tasks, with Player's guide level as the row number. The task
 * getters go through Current, which stops at the last row, so IsFinished is what tells a finished
 * chain from its last task. Claim pays and raises the level, while UpdateClaimable and
 * CheckPointer leave the chain alone and emit signals.
 */
#include "model/core/Guide.h"

#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

struct Row {
    Stat _Target;
    std::string _Info;
    int _Max;
    Resource _Reward;
    bool _Accumulate;
};

KeyedRows<int, Row> rows("Guide");

const Row& Current()
{
    // With 10 tasks the limit is 9, so levels 10 and up keep reading row 9.
    return rows.At(std::min(Player::GetGuideLV(), Guide::GetLimit()));
}

} // namespace

void Guide::Clear()
{
    rows.Clear();
}

void Guide::ADD(const CsvRow& row)
{
    // The key is the number of rows so far, so table order gives levels 0, 1, 2 without gaps.
    rows.Add(rows.Size(), {._Target = row.Get<Stat>(0),
                           ._Info = row.Text(1),
                           ._Max = row.Int(2),
                           ._Reward = ReadResource(row, 3),
                           ._Accumulate = row.Int(6) != 0});
}

int Guide::GetLimit()
{
    return rows.Size() - 1;
}

bool Guide::IsFinished()
{
    return Player::GetGuideLV() > GetLimit();
}

Stat Guide::GetTarget()
{
    return Current()._Target;
}

bool Guide::GetAccumulate()
{
    return Current()._Accumulate;
}

int Guide::GetMax()
{
    return Current()._Max;
}

std::string Guide::GetInfo()
{
    return CSVMgr::GetString(Current()._Info, GetMax());
}

Resource Guide::GetReward()
{
    return Current()._Reward;
}

bool Guide::GetRewardable()
{
    // The finished test is needed because GetMax still answers for the last task, which could
    // otherwise be paid again.
    return !IsFinished() && Player::GetGuideValue() >= GetMax();
}

std::vector<Resource> Guide::Claim()
{
    if (!GetRewardable())
        return {};
    // Paid first, because raising the level makes GetReward answer for the next task.
    std::vector<Resource> granted = GetReward().Receive();
    Player::AddGuideLV(1);
    return granted;
}

void Guide::UpdateClaimable(bool& listed, bool claimable)
{
    // The mark is stored in every scene, so one set outside the stage is not announced by a later
    // call that finds it still set.
    const bool wasListed = std::exchange(listed, claimable);
    if (claimable && !wasListed && SystemMgr::GetScene() == SceneName::Stage)
        _OnQuestClaimable.Emit();
}

bool Guide::PointsToAttack()
{
    return Player::GetGuideLV() == RaiseAttackTask && Player::GetGuideValue() < AttackUpgrades;
}

void Guide::CheckPointer(int levels)
{
    const int task = Player::GetGuideLV();
    const bool introduced = (task <= RaiseAttackTask && Player::CheckTuto("Skill")) ||
                            (task == ClearStageTask && Player::GetGuideValue() >= 1);
    if ((levels == 0 && introduced) || (task == RaiseAttackTask && Player::GetGuideValue() >= AttackUpgrades))
        _OnPointerDue.Emit();
}

} // namespace wl
