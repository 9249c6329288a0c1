/// The tabs of the stage's bottom bar, and the pages inside them to which the stage screen can lead.
#pragma once

namespace wl {

enum class StageTab { Grow, Bag, Friend, Explore, Gacha, Shop };

struct GrowPage {
    enum : int { Level = 1, CatSkill = 3 };
};

} // namespace wl
