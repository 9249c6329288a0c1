/// What covers the game while it waits.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

/// Swallows every press. It keeps no count: one `Hide` ends any number of `Show`s.
class WaitingMgr : public Popup<WaitingMgr> {
public:
    /// Unless `clear`, the busy indicator shows too.
    void Show(bool clear);
    void Hide() { Close(); }

private:
    void Bind(Layout& layout) override;
    void Awake() override;

    Ref<Node> _Indicator;
};

/// Hides the change from the title to the stage behind a random tip.
class LoadingMgr : public Popup<LoadingMgr> {
public:
    void Show();
    void Hide() { Close(); }

private:
    void Bind(Layout& layout) override;
    void Awake() override;

    Ref<Label> _Tip;
};

} // namespace wl
