#pragma once

#include "base/Enum.h"

namespace wl {

/// The kind of thing that a `Resource` stands for.
WL_ENUM(DataType, None, Item, Element, AD, InApp, Free, FishingRod, Artifact, RandomBox, Bonus, Treasure,
        FishingRodSkin, ChargeItem, Buff, Monthly, Skin, Zodiac, CatSkill, Guardian);

} // namespace wl
