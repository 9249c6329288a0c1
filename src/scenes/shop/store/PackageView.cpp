/*
 * Fills a product's full description into one layout: texts, picture, badge, price and a slot for
 * each reward. SetProduct does all of it in one call and keeps nothing of the product, so a caller
 * has to call it again to show a change. The caller also chooses the rewards, which may be a
 * package's plain list or its reward box.
 */
#include "scenes/shop/store/PackageView.h"

#include "model/shop/Store.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/ProductMarks.h"

#include <algorithm>

namespace wl {

WL_ELEMENT_AS(PackageView, "PackageContents");

namespace {

std::string GetNote(const std::string& productID)
{
    // A pass takes its own note whatever it costs; otherwise only an in-app purchase has one. The
    // empty text makes SetProduct hide the label.
    if (Store::GetEventType(productID) == StoreEventType::Pass)
        return CSVMgr::GetString("Pass_SubscriptionWithdrawal");
    return Store::GetCostType(productID) == DataType::InApp ? CSVMgr::GetString("Package_SubscriptionWithdrawal") : "";
}

} // namespace

void PackageView::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Description"], layout["Note"]};
    _Picture = layout["Product"];
    _Badge = layout["Badge"];
    _Buy = layout["Buy"];
    // These five lists run in parallel: entry i of each belongs to slot i, so the layout needs as
    // many of each of the others as it has slots.
    _Slots = layout.All("Slot");
    _Cells = layout.All("Item");
    _Names = layout.All("ItemName");
    _Amounts = layout.All("ItemAmount");
    _Extras = layout.All("Extra");
}

void PackageView::SetProduct(const std::string& productID, const std::vector<Resource>& rewards)
{
    _Picture->SetPicture(Store::GetTexture(productID));
    _Label.Name->SetText(Store::GetName(productID));
    _Label.Description->SetText(Store::GetDesc(productID));
    _Label.Note->SetText(GetNote(productID));
    _Label.Note->SetActive(!_Label.Note->Text().empty());
    _Badge->SetProduct(productID);
    _Buy->SetPrice(Store::GetCost(productID));
    for (std::size_t i = 0; i < _Slots.size(); ++i) {
        _Slots[i]->SetActive(i < rewards.size());
        // With 6 slots and 4 rewards, slots 4 and 5 are hidden and skipped, as there is no reward
        // to read. Rewards beyond the last slot are not shown.
        if (i >= rewards.size())
            continue;
        _Cells[i]->SetItem(rewards[i]);
        // The amount stands in its own label below, so the one SetItem may have put on the cell is
        // cleared.
        _Cells[i]->SetAmount("");
        _Names[i]->SetText(rewards[i].GetName());
        const auto before = rewards.begin() + static_cast<std::ptrdiff_t>(i);
        // Looks only at earlier rewards, so the first of a name is never tagged. For names A, B, A
        // just the third slot gets the tag.
        _Extras[i]->SetActive(std::any_of(
            rewards.begin(), before, [&](const Resource& other) { return other.GetName() == rewards[i].GetName(); }));
        _Amounts[i]->SetText(rewards[i].GetString("x {0}"));
    }
}

} // namespace wl
