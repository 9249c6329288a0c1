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
    for (const char* name : {"Touch", "Head", "Labels"})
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
