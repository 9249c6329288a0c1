/// The boss of a main stage. One that brings a mini-game cannot be tapped.
#pragma once

#include "scenes/stage/boss/ResistingFish.h"

namespace wl {

class BossFish : public ResistingFish {
private:
    bool CanBeTapped() const override;
};

} // namespace wl
