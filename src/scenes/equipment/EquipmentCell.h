/// A rod, artifact or guardian in the frame of its grade, with its stars, its level and, if the layout has the bar, the
/// copies held toward the next promotion. The bar follows the copies by itself.
#pragma once

#include "engine/scene/Placement.h"
#include "model/equipment/EquipmentEntry.h"
#include "scenes/core/Screen.h"

namespace wl {

class EquipmentCell : public Component {
public:
    void SetItem(const EquipmentEntry& entry);
    const EquipmentEntry& GetEntry() const;
    void SetMarks(bool equipped, bool upgradable);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetCopies();

    Ref<RewardItem> _Frame;
    Ref<Sprite> _RankBox, _TopRankBox;
    Ref<Label> _Copies;
    Ref<ProgressBar> _Slider;
    Ref<Node> _TopRank, _Equipped, _Ready;
    Placement _EquippedPlacement; ///< The layout's, on the top corner.
    std::optional<EquipmentEntry> _Entry;
    int _ShownCopies = 0;
};

} // namespace wl
