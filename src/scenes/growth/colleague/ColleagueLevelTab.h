/// What a colleague's level gives and what the next one costs, with the button that is held to buy them.
#pragma once

#include "scenes/growth/colleague/ColleagueTab.h"

namespace wl {

class ItemCounter;
class StatChange;

class ColleagueLevelTab : public ColleagueTab {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void SetStats(bool atMax);
    bool LevelUp();

    std::vector<Ref<StatChange>> _Stats;
    Ref<ItemCounter> _Material, _Stones;
    Ref<Node> _Cost, _Done;
    Ref<Button> _Button;
    Ref<Label> _Caption;
    Ref<Particles> _Sparks;
};

} // namespace wl
