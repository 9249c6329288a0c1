/// The hub's page of the fishing battle: the day's mini-game, the best score, the free entries and the time to
/// midnight.
#pragma once

#include "scenes/core/kit/Redraw.h"
#include "scenes/modes/hub/ModePage.h"

namespace wl {

class BattlePage : public ModePage {
public:
    /// The weekday, from Sunday, that picks the mini-game.
    void SetDay(int day) { _Day = day; }
    int GetChapter() const override;
    void SetScreen() override;
    void SetTicket() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    /// Pays last season's ranks.
    static void CheckReward();
    void Click_Entrance() override;
    void Click_RewardList();
    void Click_Guide();
    void Click_TotalRank();

    struct {
        Ref<Label> Game, Best, Countdown;
    } _Label;
    Ref<Sprite> _Picture;
    Ref<Node> _RedDot;
    Drawn<int> _SecondsLeft;
    int _Day = 0;
    bool _isDaily = false; ///< A free entry is left today.
};

} // namespace wl
