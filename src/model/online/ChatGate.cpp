/*
 * Decides whether a chat line may go out, asking the flood limit about silence first, then the
 * word filter, then the flood limit again to count the line.
 */
#include "model/online/ChatGate.h"

#include "model/core/Notice.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"

namespace wl {

bool ChatGate::Admit(std::string_view line)
{
    if (line.empty())
        return false;
    const double now = SystemMgr::GetTimestamp();
    if (_Flood.IsShut(now)) {
        ToastSilence(now);
        return false;
    }
    // A forbidden line returns before Admit below, so it does not count towards the flood limit.
    if (CSVMgr::CheckFilter(line)) {
        Notice::ToastKey("Nickname_error_01");
        return false;
    }
    if (_Flood.Admit(now))
        return true;
    ToastSilence(now);
    return false;
}

void ChatGate::ToastSilence(double now) const
{
    // The cast drops the fraction, so 4.9 seconds show as 4.
    Notice::Toast(CSVMgr::GetString("Chat_msg_2", static_cast<int>(_Flood.SilenceLeft(now))));
}

} // namespace wl
