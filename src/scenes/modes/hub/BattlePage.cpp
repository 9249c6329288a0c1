#include "scenes/modes/hub/BattlePage.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/modes/ExploreMode.h"
#include "model/online/NetworkMgr.h"
#include "model/stage/ChapterKey.h"
#include "scenes/core/Kit.h"

#include <array>

namespace wl {

WL_ELEMENT(BattlePage);

namespace {

constexpr int CountdownUnits = 4;

struct Game {
    int _RankType;
    std::string_view _Title, _Picture;
    int (*_GetBest)();
};

const Game& GetGame(int chapter)
{
    static constexpr std::array<Game, 4> Games{{{1, "BattleTouch", "Explore/explore_img03", Player::GetBattleTouch},
                                                {2, "BattleArrow", "Explore/explore_img04", Player::GetBattleArrow},
                                                {3, "BattleSlide", "Explore/explore_img05", Player::GetBattleSlide},
                                                {4, "BattleDraw", "Explore/explore_img06", Player::GetBattleDraw}}};
    return Games.at(chapter - ChapterKey::BattleTouch);
}

} // namespace

void BattlePage::Bind(Layout& layout)
{
    _Label = {layout["Game"], layout["Best/Value"], layout["Countdown/Text"]};
    _Picture = layout["Picture"];
    _RedDot = layout["Buttons/Entrance/Dot"];
    layout.OnClick("TotalRank", &BattlePage::Click_TotalRank);
}

int BattlePage::GetChapter() const
{
    return Config::GetValue(fmt::format("Battle{}", _Day));
}

void BattlePage::SetScreen()
{
    _isDaily = Player::GetBattleCount() > 0;
    const Game& game = GetGame(GetChapter());
    _Label.Game->SetKey(game._Title);
    _Label.Best->SetText(std::to_string(game._GetBest()));
    _Picture->SetSprite(game._Picture);
    _SecondsLeft.Forget();
    SetTicket();
}

void BattlePage::SetTicket()
{
    if (!_isDaily)
        return ModePage::SetTicket();
    _Entrance->SetPrice(nullptr, CSVMgr::GetString("UI_EntranceFishingBattle02", Player::GetBattleCount(),
                                                   Config::GetValue("Max_FishingBattle")));
    _Entrance->SetAvailable(true);
}

void BattlePage::Update()
{
    const double left = SystemMgr::GetSecondsToMidnight();
    if (!_SecondsLeft.ChangesTo(static_cast<int>(left)))
        return;
    _Label.Countdown->SetText(CSVMgr::GetString("RemainingTime") + " " + SystemMgr::GetTime(left, CountdownUnits));
    _RedDot->SetActive(_Mode->HasEntry());
}

void BattlePage::Click_Entrance()
{
    PlayClick();
    if (_isDaily || _Mode->GetCost().Check(true))
        Enter();
}

void BattlePage::Click_TotalRank()
{
    PlayClick();
    NetworkMgr::SelectRanking(GetGame(GetChapter())._RankType);
}

} // namespace wl
