/// A stat that is bought with gold, on the growth panel's first tab.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "scenes/core/Screen.h"

namespace wl {

class StatChange;

class GrowItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetButton();
    void SetLock();
    bool Upgrade();

    struct {
        Ref<Label> Level, Name, MaxLevel, Lock;
    } _Label;
    Ref<StatChange> _Bonus;
    Ref<Sprite> _Icon;
    Ref<PriceButton> _Buy;
    Ref<Node> _LockObj, _Pointer, _Figures;
    Ref<Particles> _ParticleSystem;
    Stat _Stat = Stat::None;
    Resource _Cost;
    bool _AtMax = false;
};

} // namespace wl
