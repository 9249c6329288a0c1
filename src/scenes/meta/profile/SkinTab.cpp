/*
 * Lets the player try on costumes and fishing rods and then wear both picks at once. The tab holds
 * one pick for each kind, starting from what is worn, and the preview shows the two together. Rows
 * read their key and the current pick from the tab, and an owned row's button reports back to it.
 * Equipping stores both picks, closes the info screen and moves to the stage scene.
 */
#include "scenes/meta/profile/SkinTab.h"

#include "model/core/Player.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/Skin.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/SkinInfoMgr.h"
#include "scenes/growth/SkinModel.h"
#include "scenes/meta/profile/MyInfoMgr.h"

namespace wl {

WL_ELEMENT(SkinTab);
WL_ELEMENT(SkinItem);

namespace {

constexpr int PeriodUnits = 2;

} // namespace

void SkinTab::Bind(Layout& layout)
{
    _Preview = layout["Preview"];
    _List = layout["Skins"];
    _Equip = layout["Equip"];
    _Kinds = layout["Kinds"];
    // Only a tap on the strip plays the click; `SetScreen` selects the first kind directly and
    // stays silent.
    _Kinds->_OnTab = [this](int kind) {
        PlayClick();
        SkinTab_Select(kind);
    };
    layout.OnClick("Equip", &SkinTab::Click_Equip);
}

bool SkinTab::IsRod() const
{
    return _Kinds->Selected() == RodSkins;
}

void SkinTab::SetScreen()
{
    _CostumeSkinKey = Player::GetSkin();
    _FishingRodSkinKey = Player::GetFishingRodSkin();
    SetPreview();
    SkinTab_Select(Costumes);
}

void SkinTab::SkinTab_Select(int kind)
{
    // The strip is set first, because `IsRod` reads the selected kind from it.
    _Kinds->Select(kind);
    _SkinList = IsRod() ? FishingRodSkin::GetList() : Skin::GetList();
    _List->SetList(static_cast<int>(_SkinList.size()));
}

void SkinTab::Pick(int key, int row)
{
    (IsRod() ? _FishingRodSkinKey : _CostumeSkinKey) = key;
    SetPreview();
    // All rows are drawn again, so that the highlight leaves the old pick.
    _List->SetScreen();
    // The picked row is the one the preview shows: none of it stays under the fade.
    _List->SpringToRow(row);
}

void SkinTab::SetPreview()
{
    _Preview->SetCostumeSkin(_CostumeSkinKey);
    _Preview->SetFishingRodSkin(_FishingRodSkinKey);
    // Either pick is enough to show the button, including one made under the kind not listed now.
    _Equip->SetActive(_CostumeSkinKey != Player::GetSkin() || _FishingRodSkinKey != Player::GetFishingRodSkin());
}

void SkinTab::Click_Equip()
{
    PlayClick();
    Player::SetSkin(_CostumeSkinKey, true);
    Player::SetFishingRodSkin(_FishingRodSkinKey, true);
    MyInfoMgr::Instance().Close();
    SystemMgr::MoveScene(SceneName::Stage);
}

void SkinItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Period"]};
    _Card = layout["Card"];
    _Picture = layout["Skin"];
    _Select = layout["Select"];
    _Cover = layout["NotOwned"];
    _CoverNote = layout["NotOwnedNote"];
    _Worn = layout["Worn"];
    layout.OnClick("Detail", &SkinItem::Click_Detail);
    layout.OnClick("Select", &SkinItem::Click_Equip);
}

SkinTab& SkinItem::Tab() const
{
    // The row must sit below a `SkinTab`, as the result is used without a test.
    return *GetNode().FindAbove<SkinTab>();
}

// Serves both skin tables, which offer the same static functions. It relies on `_Key` being set
// and leaves `_Owned` for the rest of `SetScreen`.
template <class Table>
void SkinItem::SetSkin(int worn)
{
    _Owned = Table::GetActive(_Key) > 0;
    _Label.Name->SetText(Table::GetName(_Key));
    // An untimed skin reads as unlimited, owned or not. An owned timed one shows what is left: an
    // end at 1000 with the clock at 400 gives 600 seconds.
    if (Table::GetType(_Key) != Table::Timed)
        _Label.Period->SetKey("Unlimited");
    else if (_Owned)
        _Label.Period->SetText(SystemMgr::GetTime(Table::GetValue(_Key) - SystemMgr::GetTimestamp(), PeriodUnits));
    else
        _Label.Period->SetKey("Period");
    _Worn->SetActive(_Key == worn);
}

void SkinItem::SetScreen()
{
    const SkinTab& tab = Tab();
    _Key = tab.GetSkin(_Num);
    if (tab.IsRod())
        SetSkin<FishingRodSkin>(Player::GetFishingRodSkin());
    else
        SetSkin<Skin>(Player::GetSkin());
    _Picture->SetItem(Resource(tab.GetType(), _Key));
    // The amount is blanked after `SetItem`, so that the card shows the picture alone.
    _Picture->SetAmount("");
    _Cover->SetActive(!_Owned);
    _CoverNote->SetActive(!_Owned);
    // Not being owned outweighs being picked, so a worn skin that has lapsed gets the "off" card.
    _Card->SetSprite(!_Owned ? "card_off" : _Key == tab.GetPick() ? "card_selected" : "card");
    // The row already on the preview has nothing left to pick.
    SetLook(*_Select, ButtonLook::primary, _Owned && _Key != tab.GetPick());
}

void SkinItem::Click_Detail()
{
    PlayClick();
    SkinInfoMgr::Instance().Show(Tab().GetType(), _Key);
}

void SkinItem::Click_Equip()
{
    PlayClick();
    // The button still clicks on a skin that is not owned, but picks nothing.
    if (_Owned)
        Tab().Pick(_Key, _Num);
}

} // namespace wl
