/*
 * Holds fetched mails by position and pairs every removal with a delete request to the server.
 * Each path that changes the list ends by refreshing the red dot.
 */
#include "model/meta/Mailbox.h"

#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/NetworkMgr.h"

namespace wl {

void Mailbox::SetMail(const std::vector<MailRow>& rows)
{
    ClearMail();
    for (const MailRow& row : rows)
        _Mails.push_back({row._IDX, row._Info, row._Time,
                          Resource(row._RewardType, row._RewardKey, static_cast<double>(row._RewardValue))});
    CheckRedDot();
}

double Mailbox::GetRemainTime(int num) const
{
    return _Mails.at(num)._Time - SystemMgr::GetTimestamp();
}

void Mailbox::ResetMail(int num)
{
    NetworkMgr::DeleteMail(_Mails.at(num)._IDX);
    // Later mails move down by one, so a number the caller kept from before may now mean another
    // mail.
    _Mails.erase(_Mails.begin() + num);
    CheckRedDot();
}

std::vector<Resource> Mailbox::Receive(int num)
{
    std::vector<Resource> granted;
    // A mail with exactly 0 seconds left still pays. The grant comes before ResetMail, whose erase
    // destroys the element that holds the reward.
    if (GetRemainTime(num) >= 0)
        granted = GetMailReward(num).Receive();
    ResetMail(num);
    return granted;
}

std::vector<Resource> Mailbox::ReceiveAll()
{
    std::vector<Resource> granted;
    for (int num = 0; num < GetCnt(); ++num)
        if (GetRemainTime(num) >= 0)
            Append(granted, GetMailReward(num).Receive());
    // Expired mails are deleted here too, though the loop above skipped their rewards.
    for (const Mail& mail : _Mails)
        NetworkMgr::DeleteMail(mail._IDX);
    ClearMail();
    CheckRedDot();
    return granted;
}

void Mailbox::CheckRedDot() const
{
    Player::SetMailRedDot(!_Mails.empty());
}

} // namespace wl
