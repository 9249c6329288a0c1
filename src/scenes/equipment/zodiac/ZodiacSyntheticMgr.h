/// What one grade step does for a piece: the bag shows it before a synthesis, and this popup after.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacSlotItem;

class ZodiacGains : public Component {
public:
    /// From `step` to the next, at the piece's own enchant.
    void SetItem(int id, int step);

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Name, LimitBefore, LimitAfter, Stat, StatBefore, StatAfter, Line, LineValue;
    } _Label;
    Ref<Node> _NewLine;
};

class ZodiacSyntheticMgr : public Popup<ZodiacSyntheticMgr> {
public:
    /// The piece has just risen.
    void Show(int id);
    void Click_Close() override { Close(); }

private:
    void Bind(Layout& layout) override;

    Ref<ZodiacSlotItem> _Zodiac;
    Ref<ZodiacGains> _Gains;
    Ref<Particles> _Confetti;
};

} // namespace wl
