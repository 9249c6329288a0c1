/// The odds of a gacha: a block for each slot with all that it can give. It pages through the levels, of which the
/// zodiac gacha has only one.
#pragma once

#include "model/shop/GachaOdds.h"
#include "scenes/core/Screen.h"

namespace wl {

class GachaPerMgr : public Popup<GachaPerMgr> {
public:
    /// The hint that more lies below only shows, so undrawn it waits for the next drawn frame.
    GachaPerMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show(int gachaKey, int gachaLV);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScreen();
    void SetScroll();
    void Click_Page(int step);

    Ref<Label> _Level;
    Ref<Sprite> _Prev, _Next;
    Ref<ScrollView> _Scroll;
    Ref<Node> _Slots, _More, _PassiveKey;
    int _GachaKey = 0;
    int _GachaLV = 0;
};

class GachaPerItem : public Component {
public:
    void SetItem(const GachaOdds::Slot& slot);

private:
    void Bind(Layout& layout) override;

    Ref<Label> _RareType, _GachaPer, _Note;
    Ref<Sprite> _Band;
    Ref<Node> _Entries;
};

} // namespace wl
