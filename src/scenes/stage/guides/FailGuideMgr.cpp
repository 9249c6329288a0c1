/*
 * Holds a request for advice until the popup can be shown: `Set_Open` stores the type and raises a
 * flag, and `Check_Open` uses the flag up and opens the popup. The stored type picks the fourth
 * entry's text, icon and tab, while the other three lead to fixed tabs.
 */
#include "scenes/stage/guides/FailGuideMgr.h"

#include "model/core/Accumulate.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageTabBar.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(FailGuideMgr);

namespace {

constexpr int WinsToExplore = 10;

} // namespace

FailGuideMgr::Type FailGuideMgr::GetTypeByWins()
{
    // With 9 clears the store is advised, from 10 on the explore hub.
    return Accumulate::GetData(Stat::StageClear) < WinsToExplore ? Store : Explore;
}

void FailGuideMgr::Bind(Layout& layout)
{
    _FourthAdvice = layout["Guide04/Caption"];
    _FourthIcon = layout["Guide04/Icon"];
    layout.OnClick("Guide01", [this] { Click_Guide(StageTab::Gacha); });
    layout.OnClick("Guide02", [this] { Click_Guide(StageTab::Grow); });
    layout.OnClick("Guide03", [this] { Click_Guide(StageTab::Bag); });
    // `_Type` is read at the click, not at binding, so one handler serves both types.
    layout.OnClick("Guide04", [this] { Click_Guide(_Type == Store ? StageTab::Shop : StageTab::Explore); });
}

void FailGuideMgr::Set_Open(int type)
{
    _Type = type;
    _Open = true;
}

void FailGuideMgr::Check_Open()
{
    // Reading the flag also clears it, so a second call without a new `Set_Open` opens nothing.
    if (std::exchange(_Open, false))
        Show();
}

void FailGuideMgr::Show()
{
    _FourthAdvice->SetKey(_Type == Store ? "Fail_Shop" : "Fail_Explorer");
    _FourthIcon->SetSprite(_Type == Store ? "lose_icon_05" : "lose_icon_04");
    Open();
}

void FailGuideMgr::Click_Guide(StageTab tab)
{
    Click_Close();
    if (StageUIMgr* screen = StageUIMgr::Find()) // The auto-boss may have left the stage meanwhile.
        screen->GetTabs().OpenTab(tab);
}

} // namespace wl
