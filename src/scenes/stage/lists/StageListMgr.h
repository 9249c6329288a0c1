/// The stages of the chapter being played, from which the player moves to any that is open.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class StageListMgr : public Popup<StageListMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void SetScreen();

    Ref<Label> _Name, _Info;
    Ref<Sprite> _Picture;
};

class StageListItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_Info();
    void Click_Move();

    struct {
        Ref<Label> Name, Rod, Move;
    } _Label;
    struct {
        Ref<Sprite> Background, Move, Rod, Fish;
    } _Sprite;
    Ref<Node> _Cleared, _Lock;
};

} // namespace wl
