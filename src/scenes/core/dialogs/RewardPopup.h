/// Base of a screen that shows what the player has gained, one cell after the other. Its layout is the template
/// `RewardScreen`.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class RewardPopup : public PopupBase {
public:
    void Show(const std::vector<Resource>& rewards);
    void Click_Close() override;

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Update() override;

private:
    int GetLine() const;
    void SetScreen();
    Routine CreateItem();
    void ClearItems();

    Ref<Node> _Above, _Below, _Background, _Cells, _LongListNotice, _Hint;
    std::vector<Resource> _RewardArray;
};

} // namespace wl
