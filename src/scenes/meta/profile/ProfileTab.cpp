/*
 * Lets the player pick a portrait and pay to use it. A tap on a card reports its number to the
 * tab, which redraws the cards and enables the button if the pick differs from the portrait in
 * use. Paying resets the tab and updates the portrait elsewhere.
 */
#include "scenes/meta/profile/ProfileTab.h"

#include "model/core/Cost.h"
#include "model/core/Player.h"
#include "model/core/Profile.h"
#include "model/meta/Account.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/cat/GrowMgr.h"
#include "scenes/stage/bars/TopMgr.h"

namespace wl {

WL_ELEMENT(ProfileTab);
WL_ELEMENT(ProfileItem);

void ProfileTab::Bind(Layout& layout)
{
    _List = layout["Portraits"];
    _Change = layout["Change"];
    layout.OnClick("Change", &ProfileTab::Click_Change);
}

void ProfileTab::SetScreen()
{
    // The pick is dropped before the list is set, as the cards ask for it while drawing.
    _ProfileIDX.reset();
    _Change->SetPrice(Cost::GetCost(Cost::Profile));
    _Change->SetAvailable(false);
    _List->SetList(Profile::GetCnt());
}

void ProfileTab::SetProfileIDX(int profile)
{
    _ProfileIDX = profile;
    _Change->SetAvailable(IsPicked(profile));
    _List->SetScreen();
}

bool ProfileTab::IsPicked(int profile) const
{
    // Without a pick the comparison is false for every number.
    return profile == _ProfileIDX && profile != Player::GetProfile();
}

void ProfileTab::Click_Change()
{
    PlayClick();
    // If the change is refused, the pick stays as it was.
    if (!_ProfileIDX || !Account::ChangeProfile(*_ProfileIDX))
        return;
    SetScreen();
    TopMgr::Instance().Set_Profile();
    if (GrowMgr* grow = GrowMgr::Find())
        grow->Set_Profile();
}

void ProfileItem::Bind(Layout& layout)
{
    _Picture = layout["Picture"];
    _InUse = layout["InUse"];
    // Kept from the layout, so each redraw starts from the original place and shifts do not add
    // up.
    _OverMark = _Picture->GetNode().GetPlacement();
    _Picked = layout["Picked"];
    layout.OnClick(".", &ProfileItem::OnClick);
}

ProfileTab& ProfileItem::Tab() const
{
    return *GetNode().FindAbove<ProfileTab>();
}

void ProfileItem::SetScreen()
{
    _Picture->SetPicture(Profile::GetTexture0(_Num));
    const bool inUse = _Num == Player::GetProfile();
    _InUse->SetActive(inUse);
    // Without the mark in its foot the portrait keeps its size and stands in the middle of its card.
    Placement at = _OverMark;
    // Equal margins with the same sum keep the height: 10 above and 30 below become 20 and 20. A
    // missing margin counts as 0.
    if (!inUse)
        at._Top = at._Bottom = (at._Top.value_or(0) + at._Bottom.value_or(0)) / 2;
    _Picture->GetNode().SetPlacement(at);
    _Picked->SetActive(Tab().IsPicked(_Num));
}

void ProfileItem::OnClick()
{
    PlayClick();
    Tab().SetProfileIDX(_Num);
}

} // namespace wl
