/// The cat's main stats and its power, above a list of all its stats that folds away.
#pragma once

#include "model/core/Stat.h"
#include "scenes/meta/profile/MyInfoTab.h"

namespace wl {

class StatTab : public MyInfoTab {
public:
    void SetScreen() override;
    Stat GetStatType(int num) const { return _StatList.at(num); }

private:
    void Bind(Layout& layout) override;
    void SetFold();
    void Click_StatChange();

    struct {
        Ref<Label> Attack, Health, Power;
    } _Label;
    std::vector<Ref<Label>> _StatValue;
    Ref<Sprite> _Arrow, _Portrait;
    Ref<Node> _Folded; ///< The portrait and what frames it, while the list is folded.
    Ref<DynamicScroll> _List;
    std::vector<Stat> _StatList;
};

class StatItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Name, _Value;
};

} // namespace wl
