/// The mails of one fetch. Taking one grants its reward on the device and deletes it on the server. The top bar's dot
/// follows whether any are left.
#pragma once

#include "model/core/Resource.h"

namespace wl {

struct MailRow;

class Mailbox {
public:
    void SetMail(const std::vector<MailRow>& rows);
    /// Forgets the mails, which stay on the server.
    void ClearMail() { _Mails.clear(); }

    int GetCnt() const { return static_cast<int>(_Mails.size()); }
    /// The key of its message.
    const std::string& GetMailInfo(int num) const { return _Mails.at(num)._Info; }
    const Resource& GetMailReward(int num) const { return _Mails.at(num)._Reward; }
    /// Seconds; negative once it has expired.
    double GetRemainTime(int num) const;

    /// Deletes a mail and grants nothing.
    void ResetMail(int num);
    /// These return what was granted, which for an expired mail is nothing.
    std::vector<Resource> Receive(int num);
    std::vector<Resource> ReceiveAll();

private:
    struct Mail {
        int _IDX;
        std::string _Info;
        double _Time;
        Resource _Reward;
    };

    void CheckRedDot() const;

    std::vector<Mail> _Mails;
};

} // namespace wl
