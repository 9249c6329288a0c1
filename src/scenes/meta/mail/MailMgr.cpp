/*
 * Fills the mail popup from the rows a network signal delivers and pays letters out one at a time
 * or all together. The rows go into the screen's own `Mailbox`, and each list row looks its letter
 * up there by row number. Receiving one letter and receiving all end in the same step, which
 * rebuilds the list before any reward is announced.
 */
#include "scenes/meta/mail/MailMgr.h"

#include "model/online/NetworkMgr.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(MailMgr);
WL_ELEMENT(MailItem);

namespace {

constexpr int TimeUnits = 3;

} // namespace

void MailMgr::Bind(Layout& layout)
{
    _List = layout["Mails"];
    _AllReceive = layout["AllReceive"];
    layout.OnClick("AllReceive", &MailMgr::All_Receive);
}

void MailMgr::Awake()
{
    NetworkMgr::_OnMail.Connect(*this, &MailMgr::Show);
}

void MailMgr::Show(const std::vector<MailRow>& rows)
{
    // The rows go before the box is refilled, since they find their mail by number.
    _List->Clear();
    _Mailbox.SetMail(rows);
    SetLook(*_AllReceive, ButtonLook::reward, !rows.empty());
    Open([this] { SetScroll(); });
}

void MailMgr::SetScroll()
{
    _List->SetList(_Mailbox.GetCnt());
    SetLook(*_AllReceive, ButtonLook::reward, _Mailbox.GetCnt() > 0);
}

void MailMgr::ResetMail(int num)
{
    _Mailbox.ResetMail(num);
    SetScroll();
}

void MailMgr::Receive(int num)
{
    ShowGranted(_Mailbox.Receive(num));
}

void MailMgr::All_Receive()
{
    ShowGranted(_Mailbox.ReceiveAll());
}

void MailMgr::ShowGranted(const std::vector<Resource>& granted)
{
    SetScroll();
    // When nothing was granted the list has still been rebuilt, but no notice appears.
    if (granted.empty())
        return;
    Notice::Reward(granted);
}

void MailMgr::Click_Close()
{
    Popup::Click_Close();
    _Mailbox.ClearMail();
}

void MailItem::Bind(Layout& layout)
{
    _Label = {layout["Message"], layout["Description"], layout["Time"]};
    _Reward = layout["Reward"];
    layout.OnClick("Receive", &MailItem::Click_Receive);
}

void MailItem::SetScreen()
{
    const Mailbox& mailbox = MailMgr::Instance().GetMailbox();
    const Resource& reward = mailbox.GetMailReward(_Num);
    _Label.Message->SetText(CSVMgr::GetString(mailbox.GetMailInfo(_Num)));
    _Label.Description->SetText(CSVMgr::GetString("Mail_Info_02", reward.GetName()));
    _Reward->SetItem(reward, "{0}");
    SetTime(mailbox.GetRemainTime(_Num));
}

void MailItem::Update()
{
    MailMgr& screen = MailMgr::Instance();
    // Zero seconds left still counts as running; only a negative remainder makes the row ask the
    // screen for a reset, which rebuilds the list.
    if (const double seconds = screen.GetMailbox().GetRemainTime(_Num); seconds >= 0)
        SetTime(seconds);
    else
        screen.ResetMail(_Num);
}

void MailItem::SetTime(double seconds)
{
    _Label.Time->SetText(SystemMgr::GetTime(seconds, TimeUnits));
}

void MailItem::Click_Receive()
{
    PlayClick();
    MailMgr::Instance().Receive(_Num);
}

} // namespace wl
