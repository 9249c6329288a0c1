/// The mailbox, which opens when the server has listed it.
#pragma once

#include "model/meta/Mailbox.h"
#include "scenes/core/Screen.h"

namespace wl {

// Owns the mailbox that its rows read through a const reference. Rows change it by way of
// `ResetMail` and `Receive`, so that the list is rebuilt with it.
class MailMgr : public Popup<MailMgr> {
public:
    const Mailbox& GetMailbox() const { return _Mailbox; }
    void ResetMail(int num);
    void Receive(int num);
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Show(const std::vector<MailRow>& rows);
    void SetScroll();
    void ShowGranted(const std::vector<Resource>& granted);
    void All_Receive();

    Ref<DynamicScroll> _List;
    Ref<Button> _AllReceive;
    Mailbox _Mailbox;
};

// One letter, identified by its row number alone. It keeps no copy, so the number must match the
// mailbox as it stands.
class MailItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetTime(double seconds);
    void Click_Receive();

    struct {
        Ref<Label> Message, Description, Time;
    } _Label;
    Ref<RewardItem> _Reward;
};

} // namespace wl
