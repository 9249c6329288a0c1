/// The fishing battle's week: which mini-game each day has, and how it is played.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class BattleInfoMgr : public Popup<BattleInfoMgr> {
public:
    /// On a weekday, from Sunday.
    void Show(int day);

private:
    void Bind(Layout& layout) override;
    void TabSelect(int day);

    struct {
        Ref<Label> Name, Guide;
    } _Label;
    Ref<Sprite> _Texture;
    Ref<TabStrip> _Tabs;
};

} // namespace wl
