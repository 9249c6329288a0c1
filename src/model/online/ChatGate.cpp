#include "model/online/ChatGate.h"

#include "model/core/Notice.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"

namespace wl {

namespace {

constexpr double QuickSeconds = 5;
constexpr int MaxQuickLines = 4;
constexpr double SilenceSeconds = 180;

} // namespace

bool ChatGate::Admit(std::string_view line)
{
    if (line.empty())
        return false;
    const double now = SystemMgr::GetTimestamp();
    if (_TimeStamp >= now) {
        ToastSilence(now);
        return false;
    }
    if (CSVMgr::CheckFilter(line)) {
        Notice::ToastKey("Nickname_error_01");
        return false;
    }
    _Cnt = now - _TimeStamp < QuickSeconds ? _Cnt + 1 : 0;
    if (_Cnt <= MaxQuickLines) {
        _TimeStamp = now;
        return true;
    }
    _Cnt = 0;
    _TimeStamp = now + SilenceSeconds;
    ToastSilence(now);
    return false;
}

void ChatGate::ToastSilence(double now) const
{
    Notice::Toast(CSVMgr::GetString("Chat_msg_2", static_cast<int>(_TimeStamp - now)));
}

} // namespace wl
