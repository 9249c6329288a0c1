/// The server's ranking of stage clears or of one fishing battle, which opens when the server has sent it.
#pragma once

#include "model/online/NetworkMgr.h"
#include "scenes/core/Screen.h"

namespace wl {

class RankingMgr : public Popup<RankingMgr> {
public:
    const Ranking::Row& GetRow(int num) const { return _Rows.at(num); }

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Show(const Ranking& ranking);
    void SetScreen(int type, int myRank, int myScore);
    void SetScroll();

    struct {
        Ref<Label> Title, Column, MyRank, MyName, MyScore;
    } _Label;
    Ref<Node> _StageNote, _NotRanked, _BattleNote, _Board;
    Ref<DynamicScroll> _List;
    std::vector<Ranking::Row> _Rows;
};

class RankingItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Rank, Name, Score;
    } _Label;
    Ref<Sprite> _Background, _Medal;
};

} // namespace wl
