/// A stat that takes level points, with the two or three stats that it raises.
#pragma once

#include "model/core/Stat.h"
#include "scenes/core/Screen.h"

namespace wl {

class StatChange;

class PointItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetBonuses(int level);
    bool Upgrade();

    struct {
        Ref<Label> Level, Name, Info, MaxLevel;
    } _Label;
    std::vector<Ref<StatChange>> _Bonuses;
    Ref<Sprite> _Icon;
    Ref<Button> _Buy;
    Ref<Node> _Dot;
    Ref<Particles> _ParticleSystem;
    Stat _Stat = Stat::STR;
};

} // namespace wl
