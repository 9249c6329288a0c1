/// Presents the colleague that a rescue has won. Closing it leaves for the stage.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class RescuePopupMgr : public Popup<RescuePopupMgr> {
public:
    void Show(int colleague);
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    void SetScreen(int colleague);

    struct {
        Ref<Label> Name, Transcendence;
    } _Label;
    std::vector<Ref<Label>> _Lines;
    std::vector<Ref<Node>> _LineRows; ///< A line with its bullet.
    Ref<Sprite> _Texture, _TranscendencePill;
};

} // namespace wl
