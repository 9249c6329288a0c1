/// Pays a cleared stage's reward several times over without playing it, at a ticket a run.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

struct ExploreMode;

class SweepMgr : public Popup<SweepMgr> {
public:
    void Show(const ExploreMode& mode, int stage);

private:
    void Bind(Layout& layout) override;
    void SetScreen();
    void SetCnt(int count);
    /// A step of a held button; false at the end of the range.
    bool Step(int change);
    void Click_Min();
    void Click_Max();
    void Click_Sweep();
    void ToolTip_Ticket();

    struct {
        Ref<Label> Title, Count, Note;
    } _Label;
    Ref<Sprite> _Texture;
    const ExploreMode* _Mode = nullptr;
    int _Stage = 0;
    int _Cnt = 1;
    int _MaxCnt = 1;
};

} // namespace wl
