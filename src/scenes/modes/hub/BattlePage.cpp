/*
 * Shows the fishing battle of one weekday. The day picks the chapter and the chapter picks the
 * game, so SetDay must come before SetScreen. SetScreen fills the page and queues a popup for each
 * rank paid, while Update keeps the countdown and the red dot current. Whether an entry is free or
 * costs a ticket hangs on _isDaily, which the price and the entrance share.
 */
#include "scenes/modes/hub/BattlePage.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/modes/BattleGame.h"
#include "model/modes/ExploreMode.h"
#include "model/modes/FishingBattle.h"
#include "model/online/NetworkMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/modes/battle/BattleInfoMgr.h"
#include "scenes/modes/battle/BattleRewardListMgr.h"
#include "scenes/modes/battle/BattleRewardMgr.h"

namespace wl {

WL_ELEMENT(BattlePage);

namespace {

constexpr int CountdownUnits = 4;

// Turns a chapter without a battle into an exception, so that callers can use the reference
// without a null check.
const BattleGame& GetGame(int chapter)
{
    const BattleGame* game = BattleGame::OfChapter(chapter);
    if (!game)
        throw Error("Chapter {} is no fishing battle's", chapter);
    return *game;
}

} // namespace

void BattlePage::Bind(Layout& layout)
{
    _Label = {layout["Game"], layout["Best/Value"], layout["Countdown/Text"]};
    _Picture = layout["Picture"];
    _RedDot = layout["Buttons/Entrance/Dot"];
    layout.OnClick("TotalRank", &BattlePage::Click_TotalRank);
    layout.OnClick("RewardList", &BattlePage::Click_RewardList);
    layout.OnClick("Guide", &BattlePage::Click_Guide);
}

int BattlePage::GetChapter() const
{
    return BattleGame::GetChapterOfDay(_Day);
}

void BattlePage::SetScreen()
{
    // Set before SetTicket, which reads it. Click_Entrance goes by the same value, so the entry
    // matches the price on display until the next SetScreen.
    _isDaily = Player::GetBattleCount() > 0;
    const BattleGame& game = GetGame(GetChapter());
    _Label.Game->SetKey(game._Title);
    _Label.Best->SetText(std::to_string(game._GetBest()));
    _Picture->SetSprite(game._Picture);
    // Makes the next Update write the countdown and the dot even if the second is the one drawn
    // last.
    _SecondsLeft.Forget();
    SetTicket();
    CheckReward();
}

void BattlePage::CheckReward()
{
    // Each game's rank is paid on its own board, one after the other, so that none hides another.
    for (FishingBattle::RankPayment& payment : FishingBattle::PayRanks())
        PopupMgr::ShowInTurn(BattleRewardMgr::Instance(), [payment = std::move(payment)] {
            // The payment was moved into the closure, because its popup may get its turn only
            // after the loop and its list are gone.
            BattleRewardMgr::Instance().Show(payment._Granted, payment._Message);
        });
}

void BattlePage::SetTicket()
{
    if (!_isDaily)
        return ModePage::SetTicket();
    // A free entry shows the entries left and their maximum, with no ticket picture, and is
    // available without a look at the cost.
    _Entrance->SetPrice(nullptr, CSVMgr::GetString("UI_EntranceFishingBattle02", Player::GetBattleCount(),
                                                   Config::GetValue("Max_FishingBattle")));
    _Entrance->SetAvailable(true);
}

void BattlePage::Update()
{
    const double left = SystemMgr::GetSecondsToMidnight();
    // The fraction is cut off, so 59.9 and 59.1 both give 59 and the texts are redrawn once a
    // second instead of at each Update. The red dot below shares this pace.
    if (!_SecondsLeft.ChangesTo(static_cast<int>(left)))
        return;
    _Label.Countdown->SetText(CSVMgr::GetString("RemainingTime") + " " + SystemMgr::GetTime(left, CountdownUnits));
    _RedDot->SetActive(_Mode->HasEntry());
}

void BattlePage::Click_Entrance()
{
    PlayClick();
    // The cost is checked only when no free entry is left; the first condition skips it otherwise.
    if (!_isDaily && !_Mode->GetCost().Check(true))
        return;
    // The battle learns whether the entry is free before the base's Enter switches the scene.
    FishingBattle::Enter(_isDaily);
    Enter();
}

void BattlePage::Click_RewardList()
{
    PlayClick();
    BattleRewardListMgr::Instance().Show(GetChapter());
}

void BattlePage::Click_Guide()
{
    PlayClick();
    BattleInfoMgr::Instance().Show(_Day);
}

void BattlePage::Click_TotalRank()
{
    PlayClick();
    NetworkMgr::SelectRanking(GetGame(GetChapter())._RankType);
}

} // namespace wl
