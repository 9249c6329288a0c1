/// Every chapter, from which the player moves to an open one's first stage or looks at its star on the world map.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ChapterListMgr : public Popup<ChapterListMgr> {
public:
    void Show();
};

class ChapterListItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    int GetChapter() const { return _Num + 1; }
    bool IsLocked() const;
    void Click_Move();
    void Click_Info();

    struct {
        Ref<Label> Number, Name, Move;
    } _Label;
    struct {
        Ref<Sprite> Background, Move, Star;
    } _Sprite;
    Ref<Node> _Lock, _GuardianDot;
};

} // namespace wl
