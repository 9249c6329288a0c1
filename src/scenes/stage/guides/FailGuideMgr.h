/// The advice after a lost fight. The fight queues it, and it opens once, at the next start of the main stage.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/stage/screen/StageTab.h"

namespace wl {

class FailGuideMgr : public Popup<FailGuideMgr> {
public:
    /// Where the fourth piece of advice leads.
    enum Type : int { Explore, Store };
    /// The store for a player with few boss wins, else the explore hub.
    static Type GetTypeByWins();

    void Set_Open(int type);
    void Check_Open();

private:
    void Bind(Layout& layout) override;
    void Show();
    void Click_Guide(StageTab tab);

    Ref<Label> _FourthAdvice;
    Ref<Sprite> _FourthIcon;
    int _Type = Explore;
    bool _Open = false;
};

} // namespace wl
