/*
 * Runs the pass screen: it keeps the list of passes and the selected number, and shows that pass's
 * texts, price and steps. SetPass is the full refresh, used on opening, after a purchase and after
 * a claim: it reloads the list, and Select then redraws the chosen pass. Update handles the value
 * and the Receive button, which follow the player's progress. The rows read the selection back
 * through GetSelected and GetPass.
 */
#include "scenes/shop/offers/PassMgr.h"

#include "model/online/OrvekMgr.h"
#include "model/shop/PassMission.h"
#include "model/shop/Store.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/ShopBuyMgr.h"

namespace wl {

WL_ELEMENT(PassMgr);

namespace {

/// The card of the paid track's rows.
constexpr std::string_view BoughtFace = "v2_shop_box01";

} // namespace

void PassMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Description"], layout["Value"]};
    _Banner = layout["Banner"];
    _Receive = layout["Receive"];
    _Buy = layout["Buy"];
    // The same node is bound twice: as a PriceButton for price and availability, and as a Sprite
    // so that Select can swap its picture.
    _BuyFace = layout["Buy"];
    _Head = {layout["FreeCaption"], layout["FreePrice"], layout["Buy/Caption"], layout["Buy/Amount"]};
    // The layout's outline widths are remembered here because Select sets them to 0 for a bought
    // pass and needs them again for one not bought.
    _CaptionOutline = _Head.Caption->Outline();
    _PriceOutline = _Head.Price->Outline();
    _Passes = layout["Passes"];
    _Steps = layout["Steps"];
    layout.OnClick("Receive", &PassMgr::Click_Receive);
    layout.OnClick("Buy", &PassMgr::Click_Special);
}

void PassMgr::Awake()
{
    // A purchase can be reported while the screen is closed; Show reloads everything anyway, so
    // only an open screen refreshes.
    OrvekMgr::_OnPurchased.Connect(*this, [this](const std::string&) {
        if (IsOpen())
            SetPass();
    });
}

void PassMgr::Show()
{
    // With an empty list SetPass would select number -1, and the lookup in GetPass would throw.
    if (PassMission::GetPassList().empty())
        return Notice::ToastKey("Store_NotReady");
    Open();
    SetPass();
}

void PassMgr::SetPass()
{
    _PassList = PassMission::GetPassList();
    const auto count = static_cast<int>(_PassList.size());
    // The list may have shrunk since the last visit: number 2 of a list now 2 long becomes 1. The
    // new list must already be in place, since Select reads the pass from it.
    Select(std::min(_Selected, count - 1));
    _Passes->SetList(count, false);
}

void PassMgr::Select(int num)
{
    _Selected = num;
    const std::string& pass = GetPass();
    _Label.Name->SetText(Store::GetName(pass));
    _Label.Description->SetText(Store::GetDesc(pass));
    _Banner->SetPicture(Store::GetBanner(pass));
    const bool bought = PassMission::IsBought(pass);
    if (bought)
        _Buy->SetPrice(nullptr, CSVMgr::GetString("SoldOut"));
    else
        _Buy->SetPrice(Store::GetCost(pass));
    // Bought, the paid track's head is a card like the free one's, in the paid track's colour, rather than a grey
    // button that reads as shut: pressing it does nothing more. Its two lines then take the free head's plain ink.
    if (bought)
        _BuyFace->SetSprite(BoughtFace);
    else
        _Buy->SetAvailable(true);
    // The same labels serve every pass, so both branches set colour and outline; otherwise the
    // look of a bought pass would stay on the next one selected.
    _Head.Caption->SetColor(bought ? _Head.FreeCaption->Ink() : Palette::White);
    _Head.Price->SetColor(bought ? _Head.FreePrice->Ink() : Palette::White);
    _Head.Caption->SetOutline(bought ? 0 : _CaptionOutline);
    _Head.Price->SetOutline(bought ? 0 : _PriceOutline);
    _Steps->SetList(PassMission::GetCnt(pass));
    Update();
}

void PassMgr::Update()
{
    if (!isActive())
        return;
    _Label.Value->SetText(std::to_string(PassMission::GetValue(GetPass())));
    SetLook(*_Receive, ButtonLook::reward, PassMission::GetRewardable(GetPass()));
}

void PassMgr::Give(const std::string& productID)
{
    Store::Give(productID);
    SetPass();
}

void PassMgr::Click_Receive()
{
    PlayClick();
    const std::vector<Resource> granted = PassMission::ClaimAll(GetPass());
    if (granted.empty())
        return;
    Notice::Reward(granted);
    SetPass();
}

void PassMgr::Click_Special()
{
    PlayClick();
    // ShopBuyMgr asks for confirmation first; Give is handed over as the end of the purchase, and
    // redraws the screen after granting.
    if (!PassMission::IsBought(GetPass()) && Store::GetCost(GetPass()).Check(true))
        ShopBuyMgr::Instance().Show(GetPass(), [this](const std::string& productID) { Give(productID); });
}

} // namespace wl
