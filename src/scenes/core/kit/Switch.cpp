/*
 * Draws an on or off state as track colour and knob place, storing nothing itself.
 */
#include "scenes/core/kit/Switch.h"

#include "engine/layout/Layout.h"
#include "engine/ui/Sprite.h"
#include "scenes/core/kit/Look.h"

namespace wl {

WL_ELEMENT(Switch);

namespace {

constexpr float KnobTravel = 40;

} // namespace

void Switch::Bind(Layout& layout)
{
    _Track = layout["Track"];
    _Knob = layout["Knob"];
}

void Switch::Set(bool on)
{
    _Track->SetColor(on ? Palette::Buy : Palette::Disabled);
    // Offsets run both ways from 0, so a change moves the knob by 80.
    _Knob->SetPosition({on ? KnobTravel : -KnobTravel, 0});
}

} // namespace wl
