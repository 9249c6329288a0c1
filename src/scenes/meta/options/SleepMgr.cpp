/*
 * Keeps the time of the last press and covers the screen in power-saving mode when sleep is asked
 * for. The time is noted from the start, open or not, and handed out on request. Pulling the
 * slider to its end undoes the mode and closes the cover.
 */
#include "scenes/meta/options/SleepMgr.h"

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "model/online/NetworkMgr.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(SleepMgr);

void SleepMgr::Bind(Layout& layout)
{
    _Slider = layout["Wake"];
    _Slider->_OnChange = [this](float value) { ChangeValue(value); };
}

void SleepMgr::Awake()
{
    SetTouchTime();
    NetworkMgr::_OnHome.Connect(*this, &SleepMgr::SetTouchTime);
    SystemMgr::_OnSleep.Connect(*this, &SleepMgr::Show);
    SystemMgr::_TouchTime.Answer(*this, [this] { return _TouchTime; });
}

void SleepMgr::Update()
{
    // With no press held the slider falls back to 0, so a pull must be completed in one go.
    if (Input::IsDown() || Input::WentDown())
        SetTouchTime();
    else
        ResetValue();
}

void SleepMgr::Show()
{
    if (IsOpen()) // Automatic sleep asks on every frame.
        return;
    ResourceMgr::SetPowerSave(true);
    Open();
}

void SleepMgr::SetTouchTime()
{
    _TouchTime = SystemMgr::GetTimestamp();
}

void SleepMgr::ChangeValue(float value)
{
    // A pull to 0.99 changes nothing; 1 wakes the game.
    if (value < 1)
        return;
    SetTouchTime();
    ResourceMgr::SetPowerSave(false);
    ResourceMgr::PlayFX("Unlock");
    ResetValue();
    Close();
}

void SleepMgr::ResetValue()
{
    _Slider->SetValue(0);
}

} // namespace wl
