#include "scenes/stage/guides/BattleGuideMgr.h"

#include "model/core/SceneName.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

WL_ELEMENT(BattleGuideMgr);

namespace {

struct Page {
    const char* _Title;
    const char* _Explanation;
    const char* _Picture;
};

constexpr Page Pages[] = {
    {"BattleTouch", "Minigame_guide01", "explore_img03"},
    {"BattleArrow", "Minigame_guide02", "explore_img04"},
    {"BattleSlide", "Minigame_guide03", "explore_img05"},
    {"BattleDraw", "Minigame_guide04", "explore_img06"},
};

} // namespace

void BattleGuideMgr::Bind(Layout& layout)
{
    _Title = layout["Title"];
    _Explanation = layout["Explanation"];
    _Picture = layout["Picture"];
    layout.OnClick("Accept", &BattleGuideMgr::Click_Close);
}

void BattleGuideMgr::Show(int guide)
{
    SetScreen(guide);
    Open();
}

void BattleGuideMgr::SetScreen(int guide)
{
    if (guide < 0 || guide >= std::ssize(Pages))
        return;
    _Title->SetKey(Pages[guide]._Title);
    _Explanation->SetKey(Pages[guide]._Explanation);
    _Picture->SetPicture(ResourceMgr::GetTexture("Explore", Pages[guide]._Picture));
}

void BattleGuideMgr::Click_Close()
{
    PlayClick();
    if (SystemMgr::GetScene() == SceneName::Boss)
        FishingMgr::Instance().SetCasting();
    Close();
}

} // namespace wl
