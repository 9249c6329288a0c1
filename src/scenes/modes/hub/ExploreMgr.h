/// The explore hub: a tab and a page for each side mode. It closes by itself at midnight, when the day's entries
/// change.
#pragma once

#include "model/modes/ExploreMode.h"
#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

#include <array>

namespace wl {

class BattlePage;
class ModePage;

class ExploreMgr : public Popup<ExploreMgr> {
public:
    /// Always on the gold mine.
    void Show();
    void Hide() { Close(false); }
    /// A tab's button. The battle's opens only when the server has told the season.
    void Click_Tab(int page);
    /// Redraws the tickets of the open page, and nothing else of it.
    void SetTicket();
    /// The chapter of the open page.
    int Get_Chapter() const;

private:
    struct Tab {
        Ref<Sprite> _Button;
        Ref<Node> _Icon, _Dot, _Lock;
        Ref<Label> _Name, _Condition;
        Ref<ModePage> _Page;
        bool _Locked = true;
    };

    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void SetScreen();
    void TabSelect(int page);
    void SetRedDots();

    std::array<Tab, ExplorePage::Count> _Tabs;
    Ref<BattlePage> _Battle;
    Ref<Node> _InfoObj; ///< Stands in for the gold mine's page while that is locked.
    int _Selected = ExplorePage::Mine;
    Pulse _Badges;
};

} // namespace wl
