/*
 * Lists a gacha's level bonuses and lets the player claim them. Show stores the key that every
 * GachaBonusItem reads back, so it is set before the list is filled. A row derives its card,
 * caption, button and dot from one state, and a successful claim refills the list through
 * SetScroll, which redraws the rows and moves on to the next bonus.
 */
#include "scenes/shop/gacha/GachaBonusMgr.h"

#include "model/shop/Gacha.h"
#include "model/shop/GachaBonus.h"
#include "model/shop/GachaType.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/gacha/GachaMgr.h"
#include "scenes/shop/gacha/GradedItem.h"

namespace wl {

WL_ELEMENT(GachaBonusMgr);
WL_ELEMENT(GachaBonusItem);

namespace {

constexpr int RowsAboveNext = 3;

struct RowLook {
    const char* _Background;
    const char* _Caption;
};

RowLook GetLook(GachaBonus::State state)
{
    switch (state) {
    case GachaBonus::State::Claimed: return {"card_off", "Receive_Complete"};
    case GachaBonus::State::Claimable: return {"card_selected", "Receive"};
    // Whatever is neither claimed nor claimable counts as not yet reached.
    default: return {"card", "Receive_Impossible"};
    }
}

} // namespace

void GachaBonusMgr::Bind(Layout& layout)
{
    _Kind = layout["Kind"];
    _Machine = layout["Machine"];
    _Scroll = layout["Levels"];
}

void GachaBonusMgr::Show(int gachaKey)
{
    _GachaKey = gachaKey;
    _Kind->SetKey(GachaKey::GetKind(gachaKey));
    _Machine->SetPicture(Gacha::GetTexture(gachaKey));
    // The list is filled from Open's callback rather than before it.
    Open([this] { SetScroll(); });
}

void GachaBonusMgr::SetScroll()
{
    _Scroll->SetList(GachaType::Get_LevelCnt(_GachaKey));
    // Leaves three rows before the one that GetReward names: 7 scrolls to row 4, while 2 would
    // give -1 and is held at row 0.
    _Scroll->ShowRow(std::max(0, Gacha::GetReward(_GachaKey) - RowsAboveNext));
}

void GachaBonusMgr::Click_Close()
{
    PlayClick();
    // The gacha screen behind is refreshed on closing, as claims made here may have changed what
    // it shows.
    GachaMgr::Refresh();
    Close();
}

void GachaBonusItem::Bind(Layout& layout)
{
    _Label = {layout["Level"], layout["Info"], layout["Name"], layout["Receive/Caption"]};
    _Background = layout["."];
    _Button = layout["Receive"];
    _Reward = layout["Reward"];
    _Dot = layout["Receive/Dot"];
    layout.OnClick("Receive", &GachaBonusItem::Click_Receive);
}

void GachaBonusItem::SetScreen()
{
    const int key = GachaBonusMgr::Instance().GetGachaKey();
    const Resource reward = GachaType::Get_Reward(key, GetLevel());
    // A bonus of another kind than the gacha's own, such as gold, is shown without a rarity.
    _Reward->SetItem(reward, NameOf(reward.GetDataType()) == GachaKey::GetKind(key));
    _Label.Level->SetText(CSVMgr::GetString("Gacha_LV", GetLevel()));
    _Label.Info->SetText(CSVMgr::GetString("Gacha_Bonus_Info", GachaType::Get_GachaEXP(key, GetLevel())));
    _Label.Reward->SetText(Format("{0} x{1}", reward.GetName(), reward.GetDataValue()));

    const GachaBonus::State state = GachaBonus::GetState(key, GetLevel());
    const bool claimed = state == GachaBonus::State::Claimed;
    const bool claimable = state == GachaBonus::State::Claimable;
    _Background->SetSprite(GetLook(state)._Background);
    _Label.Receive->SetKey(GetLook(state)._Caption);
    // The button's look and the dot both follow claimable, so they cannot disagree about whether
    // there is something to take.
    SetLook(*_Button, ButtonLook::reward, claimable);
    _Dot->SetActive(claimable);
    _Reward->GetCell().SetReceived(claimed);
    // A claimed reward is marked as received and no longer reacts to taps.
    _Reward->GetNode().SetInteractive(!claimed);
}

void GachaBonusItem::Click_Receive()
{
    PlayClick();
    GachaBonusMgr& screen = GachaBonusMgr::Instance();
    const std::vector<Resource> granted = GachaBonus::Claim(screen.GetGachaKey(), GetLevel());
    // Without a grant there is no notice, and the list stays where it is.
    if (granted.empty())
        return;
    Notice::Reward(granted);
    screen.SetScroll();
}

} // namespace wl
