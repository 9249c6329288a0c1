#include "scenes/stage/pier/StageCat.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(StageCat);

void StageCat::Bind(Layout& layout)
{
    _ParticleSystem = layout["LevelUp"];
    layout.OnClick("Touch", &StageCat::Click_Cat);
}

void StageCat::SetLevelUp()
{
    _ParticleSystem->Play();
}

void StageCat::Click_Cat()
{
    PlayClick();
}

} // namespace wl
