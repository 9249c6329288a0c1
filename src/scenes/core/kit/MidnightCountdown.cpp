/*
 * Writes the time left until midnight into its label on enabling, then again whenever the pulse is
 * due rather than at every update.
 */
#include "scenes/core/kit/MidnightCountdown.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(MidnightCountdown);

void MidnightCountdown::Update()
{
    if (_Pulse.IsDue())
        Draw();
}

void MidnightCountdown::Draw()
{
    constexpr int Units = 4;
    GetNode().Get<Label>().SetText(CSVMgr::GetString("RemainingTime") + " " +
                                   SystemMgr::GetTime(SystemMgr::GetSecondsToMidnight(), Units));
}

} // namespace wl
