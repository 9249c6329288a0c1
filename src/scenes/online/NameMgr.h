/// Asks a new player for a nickname, during the intro. Only a name that the server has stored closes it.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class NameMgr : public Popup<NameMgr> {
public:
    /// `named` takes the intro on, once the player has a name.
    void Show(Action named);

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Click_Accept();
    void Hide(const std::string& name);

    Ref<TextInput> _Input;
    Action _Named;
};

} // namespace wl
