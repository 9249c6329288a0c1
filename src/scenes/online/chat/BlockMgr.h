/// The players whose lines the chat drops, each with a button that releases them.
#pragma once

#include "scenes/core/DynamicScroll.h"
#include "scenes/core/Screen.h"

namespace wl {

class BlockMgr : public Popup<BlockMgr> {
public:
    void Show();
    void SetScroll();

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Board;
    Ref<DynamicScroll> _List;
    float _FullBoard = 0; ///< The board's height in its layout, which a long list fills.
};

class BlockItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_Release();

    Ref<Label> _Name;
};

} // namespace wl
