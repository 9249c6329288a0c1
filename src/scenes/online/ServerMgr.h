/// Lets the player choose the country whose server they play on, and then signs in. The back key does not reach it.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ServerMgr : public Popup<ServerMgr> {
public:
    void Show();
    /// The confirm button.
    void Click_Close() override;

    int GetSelect() const { return _Selected; }
    void SetSelect(int num);

private:
    /// The first row until one is tapped, whichever country is stored; kept while the scene lasts.
    int _Selected = 0;
};

class ServerItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void OnClick();

    Ref<Label> _Label;
    Ref<Sprite> _CheckBox;
    Ref<Node> _Chosen;
};

} // namespace wl
