/*
 * Counts a result popup down and settles the run through one `Finish`, whether the time runs out
 * or the player taps Receive.
 */
#include "scenes/stage/run/RunResult.h"

#include "engine/layout/Attributes.h"
#include "engine/time/Time.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

void RunResult::BeforeBind(Attributes& attributes, Layout& layout)
{
    PopupBase::BeforeBind(attributes, layout);
    attributes.Read("seconds", _Time);
    _Countdown = layout["Countdown"];
    layout.OnClick("Receive", [this] { Finish(); });
    DrawCountdown();
}

void RunResult::Update()
{
    if (!IsOpen())
        return;
    _Time -= Time::Delta();
    DrawCountdown();
    if (_Time <= 0)
        Finish();
}

void RunResult::DrawCountdown()
{
    // The last frame may overshoot: with 0.01 s left and a step of 0.03 the time is -0.02, which
    // is shown as zero.
    _Countdown->SetText(SystemMgr::GetTime(std::max(_Time, 0.0f), 2));
}

void RunResult::Finish()
{
    // A tooltip still open is closed first, so that it does not outlive the popup.
    if (ToolTipMgr::Instance().isActive())
        ToolTipMgr::Instance().Click_Close();
    Close();
    Reward();
}

} // namespace wl
