/// The panel of the gacha tab: one list of all five gachas, whose tabs only scroll it.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class GachaMgr : public Popup<GachaMgr> {
public:
    void Show();
    void Hide();
    /// Redraws the rows, if the panel is open; for the screens that have stood over it.
    static void Refresh();
    int GetKey(int num) const { return _GachaList.at(num); }
    void TabSelect(int tab);

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void ForwardEnd();

    Ref<TabStrip> _Tabs;
    Ref<DynamicScroll> _Scroll;
    Ref<Node> _ListEnd; ///< The mark in the room after the last card.
    std::vector<int> _GachaList;
    float _Offset = 0; ///< How far the list was scrolled when the panel closed.
};

} // namespace wl
