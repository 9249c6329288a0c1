/*
 * Waits for NetworkMgr to signal a ranking, keeps its rows, writes the captions and the player's
 * own line, and opens the popup. The rows are listed from the callback given to Open, and each
 * item then fetches its data through GetRow by number. So _Rows has to match the list's length for
 * as long as items are shown.
 */
#include "scenes/meta/ranking/RankingMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(RankingMgr);
WL_ELEMENT(RankingItem);

namespace {

/// By the type of the ranking.
constexpr std::array Titles = {"Ranking", "BattleTouch", "BattleArrow", "BattleSlide", "BattleDraw"};
// Indexed by a rank that counts from 0.
constexpr std::array Medals = {"explore_etc06", "explore_etc07", "explore_etc08"};
constexpr Color OwnRow = Color::Hex(0xFFE58A);

} // namespace

void RankingMgr::Bind(Layout& layout)
{
    _Label = {layout["Title"], layout["Column"], layout["MyRank"], layout["MyName"], layout["MyScore"]};
    _StageNote = layout["StageNote"];
    _NotRanked = layout["NotRanked"];
    _BattleNote = layout["BattleNote"];
    _Board = layout["Board"];
    _List = layout["Rows"];
}

void RankingMgr::Awake()
{
    NetworkMgr::_OnRanking.Connect(*this, &RankingMgr::Show);
}

void RankingMgr::Show(const Ranking& ranking)
{
    // The old items go before _Rows is replaced, since an item number from a longer board could
    // lie past the end of a shorter one.
    _List->Clear();
    _Rows = ranking._Rows;
    SetScreen(ranking._Type, ranking._MyRank, ranking._MyScore);
    Open([this] { SetScroll(); });
}

void RankingMgr::SetScreen(int type, int myRank, int myScore)
{
    _Label.Title->SetKey(Titles.at(type));
    _Label.Column->SetKey(type == Ranking::Stages ? "StageClear" : "FishingCount");
    // Without a score there is no rank to show, whatever number came with it.
    _Label.MyRank->SetText(myScore <= 0 ? "-" : std::to_string(myRank));
    // The dash alone reads as a number missing.
    _NotRanked->SetActive(myScore <= 0);
    _Label.MyName->SetText(Player::GetName());
    _Label.MyScore->SetText(std::to_string(myScore));
    _StageNote->SetActive(type == Ranking::Stages);
    _BattleNote->SetActive(type != Ranking::Stages);
    // A short board ends under its last row rather than over an empty page; an empty one keeps room for its note.
    constexpr float Row = 76 + 6, Margin = 12, Page = 640, Least = 260;
    // Five rows give 5 * 82 + 24 = 434. Two rows would give 188 and are raised to 260; eight would
    // give 680 and are held at 640, where the list scrolls.
    _Board->SetHeight(std::clamp(static_cast<float>(_Rows.size()) * Row + 2 * Margin, Least, Page));
}

void RankingMgr::SetScroll()
{
    _List->SetList(static_cast<int>(_Rows.size()));
}

void RankingItem::Bind(Layout& layout)
{
    _Label = {layout["Rank"], layout["Name"], layout["Score"]};
    _Background = layout["Background"];
    _Medal = layout["Medal"];
}

void RankingItem::SetScreen()
{
    const Ranking::Row& row = RankingMgr::Instance().GetRow(_Num);
    // Ranks 0 to 2 get a medal and no number; rank 3 gets no medal and reads "4".
    const bool hasMedal = row._Rank < std::ssize(Medals);
    _Background->SetColor(row._IDX == Player::GetIDX() ? OwnRow : Palette::White);
    _Medal->SetSprite(hasMedal ? Medals.at(row._Rank) : "Empty");
    _Label.Rank->SetText(hasMedal ? "" : std::to_string(row._Rank + 1));
    _Label.Name->SetText(row._Name);
    _Label.Score->SetText(std::to_string(row._Score));
}

} // namespace wl
