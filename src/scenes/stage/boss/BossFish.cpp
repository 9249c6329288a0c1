/*
 * Lets ResistingFish show its tap target only for Normal bosses.
 */
#include "scenes/stage/boss/BossFish.h"

#include "model/stage/Boss.h"

namespace wl {

WL_ELEMENT(BossFish);

bool BossFish::CanBeTapped() const
{
    return Boss::GetBossType(_BossKey) == BossType::Normal;
}

} // namespace wl
