/// Changes the nickname: the server checks the name, the player confirms, the server stores it, and only then is it
/// taken over and paid for.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ChangeNameMgr : public Popup<ChangeNameMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    ChangeNameMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetButton();
    void Click_Change();
    void Check(const std::string& name);
    void Hide(const std::string& name);

    Ref<TextInput> _Input;
    Ref<PriceButton> _Change;
    /// The name that the player has agreed to pay for. A new account's first name is stored by the same request.
    std::string _Confirmed;
};

} // namespace wl
