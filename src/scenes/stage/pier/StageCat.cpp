#include "scenes/stage/pier/StageCat.h"

#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/meta/profile/MyInfoMgr.h"

namespace wl {

WL_ELEMENT(StageCat);

void StageCat::Bind(Layout& layout)
{
    _ParticleSystem = layout["LevelUp"];
    layout.OnClick("Touch", &StageCat::Click_Cat);
    // The labels' own box also holds the room that the reeling gold may need, so the name keeps the notices off
    // rather than the box. The reeling gold, which shows a moment after each blow, gives way to a notice rather than
    // push it onto the balances.
    for (const char* name : {"Touch", "Head", "NamePlate"})
        ToastMgr::KeepClear(layout[name].As<Node>());
}

void StageCat::SetLevelUp()
{
    _ParticleSystem->Play();
}

void StageCat::Click_Cat()
{
    PlayClick();
    MyInfoMgr::Instance().Show(MyInfoMgr::Skins);
}

} // namespace wl
