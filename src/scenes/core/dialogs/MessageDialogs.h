/// The two dialogs that any rule or screen opens through `Notice`. A second message replaces the first, whose actions
/// then never run.
#pragma once

#include "model/core/Notice.h"
#include "scenes/core/Screen.h"

namespace wl {

class MessageDialog : public PopupBase {
public:
    virtual void Show(const Notice::Dialog& dialog);
    void Click_Close() override { Answer(_Dialog._OnClose); }

protected:
    void Bind(Layout& layout) override;

private:
    void Answer(Action action);

    struct {
        Ref<Label> Title, Message, Cancel, Accept;
    } _Label;
    Ref<Sprite> _AcceptButton;
    Notice::Dialog _Dialog;
};

/// It always ends the busy overlay.
class OneButtonMgr : public SingleTon<OneButtonMgr, MessageDialog> {
public:
    void Show(const Notice::Dialog& dialog) override;

private:
    void Awake() override { Notice::_OnOneButton.Connect(*this, &OneButtonMgr::Show); }
};

class TwoButtonMgr : public SingleTon<TwoButtonMgr, MessageDialog> {
    void Awake() override { Notice::_OnTwoButton.Connect(*this, &TwoButtonMgr::Show); }
};

} // namespace wl
