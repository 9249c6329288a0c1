/*
 * Draws the player's header and switches between the pages below it. Opening selects a tab, hides
 * all pages and fills the header; the callback given to `Open` then shows and fills the selected
 * page. Experience is checked on each update, while the rest of the header is drawn on opening or
 * when the name changes.
 */
#include "scenes/meta/profile/MyInfoMgr.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/growth/CatLevel.h"
#include "model/growth/EXP.h"
#include "model/growth/Tier.h"
#include "scenes/core/Kit.h"
#include "scenes/meta/profile/ChangeNameMgr.h"

namespace wl {

WL_ELEMENT(MyInfoMgr);

void MyInfoMgr::Bind(Layout& layout)
{
    _Label = {layout["TierName"], layout["Nickname"], layout["ExpText"], layout["Level"]};
    _Emblem = layout["Emblem"];
    _LevelBlank = layout["LevelBlank"];
    _Slider = layout["Exp"];
    _Pages = layout.All("Page");
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) { Click_Tab(tab); };
    layout.OnClick("ChangeName", &MyInfoMgr::Click_ChangeName);
}

void MyInfoMgr::Update()
{
    if (isActive())
        SetExp();
}

void MyInfoMgr::Show(Tab select)
{
    _Tabs->Select(select);
    SetScreen();
    Open([this] { Tab_Select(_Tabs->Selected()); });
}

void MyInfoMgr::SetScreen()
{
    for (const Ref<MyInfoTab>& page : _Pages)
        page->SetActive(false);
    const int tier = Player::GetTier();
    _Emblem->SetPicture(Tier::GetTexture(tier));
    _Label.Tier->SetText(Tier::GetName(tier));
    _Label.Tier->SetColor(Palette::Tier(tier));
    _Label.Level->SetText(std::to_string(CatLevel::GetLevel()));
    // As the level reads everywhere else: "Lv. 64" in English, "Lv.64" in Japanese.
    constexpr float blank = 6;
    // The text is asked for with an empty level to see whether it ends in a blank: "Lv. " gives a
    // width of 6, "Lv." gives 0.
    _LevelBlank->SetWidth(CSVMgr::GetString("LV", "").ends_with(' ') ? blank : 0);
    SetExp();
    Set_Name();
}

void MyInfoMgr::SetExp()
{
    const double exp = Item::GetValue(Item::Exp);
    const auto need = static_cast<double>(EXP::GetEXP(CatLevel::GetLevel()));
    // Nothing is redrawn unless the experience or the amount needed has changed.
    if (!_DrawnExp.ChangesTo({exp, need}))
        return;
    // Fractions are cut so that the bar does not run ahead: 99.9 of 100 fills 0.99.
    _Slider->SetValue(std::trunc(exp) / need);
    _Label.Exp->SetText(Format("{0:n0}/{1:n0}", exp, need));
}

void MyInfoMgr::Set_Name()
{
    _Label.Name->SetText(Player::GetName());
}

void MyInfoMgr::Tab_Select(int tab)
{
    _Tabs->Select(tab);
    // Pages expect empty lists and to be showing already, so clearing and switching come before
    // the page's `SetScreen`.
    ScrollClear(AllLists);
    for (int i = 0; i < std::ssize(_Pages); ++i)
        _Pages[i]->SetActive(i == tab);
    _Pages.at(tab)->SetScreen();
}

void MyInfoMgr::Click_Tab(int tab)
{
    PlayClick();
    // Outside the stage scene the skins tab only brings up a toast, and the current page stays.
    if (tab == Skins && SystemMgr::GetScene() != SceneName::Stage)
        Notice::ToastKey("UI_skin_msg_01");
    else
        Tab_Select(tab);
}

void MyInfoMgr::Click_ChangeName()
{
    PlayClick();
    ChangeNameMgr::Instance().Show();
}

void MyInfoMgr::Click_Close()
{
    // The skins page is switched off ahead of the close; the other pages wait for the next `Show`.
    _Pages.at(Skins)->SetActive(false);
    Popup::Click_Close();
}

} // namespace wl
