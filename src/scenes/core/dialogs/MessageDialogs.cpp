/*
 * Binds and fills the one-button and two-button dialogs from a Notice::Dialog. Show stores the
 * dialog, so its actions are at hand when a button is pressed; both buttons end in Answer.
 */
#include "scenes/core/dialogs/MessageDialogs.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(OneButtonMgr);
WL_ELEMENT(TwoButtonMgr);

void MessageDialog::Bind(Layout& layout)
{
    _Label.Title = layout["Title"];
    _Label.Message = layout["Message"];
    _Label.Cancel = layout["Cancel"];
    _Label.Accept = layout.Optional("Accept");
    _AcceptButton = layout.Optional("Accept");
    layout.OnClick("Cancel", &MessageDialog::Click_Close);
    // The accept button is optional in the layout, so each use of it is guarded.
    if (_Label.Accept)
        layout.OnClick("Accept", [this] { Answer(_Dialog._OnAccept); });
}

void MessageDialog::Show(const Notice::Dialog& dialog)
{
    _Dialog = dialog;
    _Label.Title->SetKey(dialog._Title);
    _Label.Message->SetText("[23356E]" + CSVMgr::GetString(dialog._Message));
    _Label.Cancel->SetKey(dialog._Close);
    if (_Label.Accept)
        _Label.Accept->SetKey(dialog._Accept);
    if (_AcceptButton)
        SetLook(*_AcceptButton, dialog._Destroys ? ButtonLook::alert : ButtonLook::primary);
    Open();
}

// Closes first, so that the action may open another message in this same dialog. The action is a
// copy, because such a Show overwrites `_Dialog` while it runs.
void MessageDialog::Answer(Action action)
{
    PopupBase::Click_Close();
    if (action)
        action();
}

void OneButtonMgr::Show(const Notice::Dialog& dialog)
{
    Notice::HideWaiting();
    MessageDialog::Show(dialog);
}

} // namespace wl
