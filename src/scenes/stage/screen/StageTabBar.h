/// The six tabs at the foot of the stage, with their badges. Each opens a panel, which has signed up with `SetPage`;
/// one at most is open, and the stage view rises to make room for it.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"
#include "scenes/stage/screen/StageTab.h"

namespace wl {

class StageTabBar : public Component {
public:
    /// The dots only show, so undrawn they wait for the next drawn frame.
    StageTabBar() { StepOnlyWhenDrawn(UpdatePhase); }

    struct Page {
        /// The guide flag is for the growth screen, which then opens on its tiers.
        std::function<void(bool guide)> _Show = {};
        /// Opens on one of the pages of StageTab.h, for a tab that has any.
        std::function<void(int page)> _ShowAt = {};
        Action _Hide = {};
    };

    /// The stage screen's, which is there to sign up with before it is first shown.
    static StageTabBar& Instance();

    void SetPage(StageTab tab, Page page) { At(tab)._Page = std::move(page); }
    /// The tweens that play while a panel is open.
    void SetRisers(std::vector<Ref<Tween>> risers) { _Risers = std::move(risers); }
    /// Adds one, unless it is there already.
    void AddRiser(Tween& riser);

    void Click_Tab(StageTab tab);
    /// Selecting the open tab closes it.
    void TabSelect(StageTab tab, bool guide = false);
    /// These only open: a tab that is open already is shown afresh.
    void OpenTab(StageTab tab, bool guide = false);
    void OpenAt(StageTab tab, int page);
    void CloseTab();
    /// For a tutorial to lift.
    Node& GetButton(StageTab tab) { return *At(tab)._Button; }

private:
    struct Tab {
        Ref<Node> _Button;
        Ref<Sprite> _Background;
        Ref<Node> _Dot;
        bool (*_Badge)() = nullptr;
        Page _Page;
    };

    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override;
    void DrawDots();

    Tab& At(StageTab tab) { return _Tabs.at(static_cast<size_t>(tab)); }
    const Page& Select(StageTab tab);
    void Deselect();
    void OpenScroll();
    void CloseScroll();

    std::vector<Tab> _Tabs;
    std::vector<Ref<Tween>> _Risers;
    Ref<Node> _ExploreLock;
    std::optional<StageTab> _Selected;
    Pulse _Badges;
};

} // namespace wl
