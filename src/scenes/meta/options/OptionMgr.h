/// The options screen: the way to the settings panels and the platform's views, and the account's links and exits.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class OptionMgr : public Popup<OptionMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void SetScreen();

    struct {
        Ref<Label> Version, ID;
    } _Label;
    /// One for each sign-in provider.
    std::vector<Ref<Button>> _Links;
    std::vector<Ref<Label>> _LinkStates;
    Ref<Node> _Logout;
};

} // namespace wl
