/*
 * Applies account changes to state held by Player, Accumulate, ChargeItem and Cost, and keeps none
 * of its own. Leaving is the path that needs care: the five scores are copied, overwritten with
 * zeroes, and put back by a callback if the deletion is refused.
 */
#include "model/meta/Account.h"

#include "model/core/Accumulate.h"
#include "model/core/ChargeItem.h"
#include "model/core/Cost.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"

namespace wl {

namespace {

/// What the five rankings are made from.
struct Scores {
    int _StageClear = 0, _Arrow = 0, _Slide = 0, _Touch = 0, _Draw = 0;
};

Scores GetScores()
{
    // The values fill Scores by position, so they must follow its member order. All five are ints,
    // so a swapped pair would still compile and mix up two rankings.
    return {Accumulate::GetData(Stat::StageClear), Player::GetBattleArrow(), Player::GetBattleSlide(),
            Player::GetBattleTouch(), Player::GetBattleDraw()};
}

void SetScores(const Scores& scores, bool network)
{
    Accumulate::SetData(Stat::StageClear, scores._StageClear, network);
    Player::SetBattleArrow(scores._Arrow, network);
    Player::SetBattleSlide(scores._Slide, network);
    Player::SetBattleTouch(scores._Touch, network);
    Player::SetBattleDraw(scores._Draw, network);
}

void RestoreScores(const Scores& scores)
{
    Notice::HideWaiting();
    SetScores(scores, true);
    // A leave that an outage has held up is answered during the sign-in, whose home data still brings the zeroes.
    if (SystemMgr::GetScene() == SceneName::Title)
        NetworkMgr::AfterStored([scores] { SetScores(scores, false); });
}

} // namespace

bool Account::CanRename()
{
    return ChargeItem::GetValue(ChargeItem::Nickname) >= ChargeItem::GetMax(ChargeItem::Nickname);
}

void Account::Rename(const std::string& name)
{
    Player::SetName(name);
    ChargeItem::UseValue(ChargeItem::Nickname, 1);
    Cost::GetCost(Cost::Nickname).Use();
}

bool Account::ChangeProfile(int profile)
{
    const Resource cost = Cost::GetCost(Cost::Profile);
    // The picture in use is ruled out first, so picking it again returns before the price check
    // can raise its toast.
    if (profile == Player::GetProfile() || !cost.Check(true))
        return false;
    cost.Use();
    Player::SetProfile(profile, true);
    return true;
}

void Account::Logout()
{
    NetworkMgr::Drain([] {
        Notice::HideWaiting();
        OrvekMgr::Logout();
    });
}

void Account::Leave()
{
    // The copy must be taken before the zeroes are written. The callback holds it by value because
    // this local ends with the method.
    const Scores before = GetScores();
    Notice::ShowWaiting(false);
    SetScores({}, true);
    NetworkMgr::Out([before] { RestoreScores(before); });
}

} // namespace wl
