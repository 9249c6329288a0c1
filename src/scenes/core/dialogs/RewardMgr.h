/// Shows what the player has just gained, one cell after the other.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class RewardMgr : public Popup<RewardMgr> {
public:
    void Show(const std::vector<Resource>& rewards);
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    int GetLine() const;
    void SetScreen();
    Routine CreateItem();
    void ClearItems();

    Ref<Node> _Above, _Below, _Background, _Cells, _LongListNotice;
    std::vector<Resource> _RewardArray;
};

} // namespace wl
