/*
 * Loads the products, counts purchases and carries a sale from check to grant. Buy checks, pays
 * and leaves the rest to its callback; Complete may count the sale for the purchase ladder and
 * then calls Give, which spends the limit, raises the count and grants the package. That count
 * decides IsFirstBuy, and through it the package. The table has to be loaded before Reset, which
 * makes the counters that SetData and AddData look up.
 */
#include "model/shop/Store.h"

#include "model/core/Notice.h"
#include "model/core/PowerFactor.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/shop/Package.h"
#include "model/shop/PassMission.h"
#include "model/shop/StoreReward.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Buff.h"

#include <algorithm>

namespace wl {

const ServerTable Store::_Server({
    ._Name = "T_Store",
    ._Keys = {"ProductID"},
    ._Load = [](const WireRow& row) { SetData(row.Text("ProductID"), row.Int("Value")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Store::BuildRow(const std::string& productID)
{
    return {{"ProductID", GetProductID(productID)}, {"Value", GetData(productID)}};
}

std::string Store::MakeProductID(std::string_view shortID)
{
    return fmt::format("com.zelvorn.qvkorm.{}.{}", shortID, ConfigMgr::GetMarket());
}

void Store::ADD(const CsvRow& row)
{
    const std::string productID = MakeProductID(row.Text(0));
    CsvCursor cells(row);
    // Braces evaluate from left to right, so the fields take the cells in column order. The cost
    // is in braces for the same reason: parentheses would leave the order of its reads open.
    _CSV.Add(productID, {._ProductID = cells.Text(),
                         ._AttributionToken = cells.Text(),
                         ._Banner = cells.Text(),
                         ._Texture = cells.Text(),
                         ._Name = cells.Text(),
                         ._Desc = cells.Text(),
                         ._Tab = cells.Int(),
                         ._Cost = Resource{cells.Get<DataType>(), cells.Int(), cells.Double(), productID},
                         ._Limit = ReadResource(cells),
                         ._EventType = cells.Get<StoreEventType>(),
                         ._EventValue = cells.Int(),
                         ._Package = cells.Int(),
                         ._Country = cells.List<std::string>(),
                         ._Select = cells.Int()});
}

std::string Store::GetBuffProductID(std::string_view shortID)
{
    const std::string productID = MakeProductID(shortID);
    return _CSV.Contains(productID) ? productID : std::string();
}

std::vector<std::string> Store::ListOnSale(int CSV::*grouping, int group)
{
    std::vector<std::string> products;
    for (const auto& [productID, product] : _CSV) {
        // A product has to name the player's country, so one with an empty list is on sale
        // nowhere.
        if (product.*grouping != group || std::ranges::count(product._Country, PrefsMgr::GetCountry()) == 0)
            continue;
        // Ad removal leaves the lists once the player has it; other products stay even when
        // bought.
        if (product._EventType != StoreEventType::RemoveAD || !Buff::HasAdRemoval())
            products.push_back(productID);
    }
    return products;
}

const Picture* Store::GetBanner(const std::string& productID)
{
    return ResourceMgr::GetTexture("Store", _CSV.At(productID)._Banner);
}

const Picture* Store::GetTexture(const std::string& productID)
{
    return ResourceMgr::GetTexture("Store", _CSV.At(productID)._Texture);
}

std::string Store::GetName(const std::string& productID)
{
    return CSVMgr::GetString(_CSV.At(productID)._Name);
}

std::string Store::GetDesc(const std::string& productID)
{
    return CSVMgr::GetString(_CSV.At(productID)._Desc);
}

bool Store::IsFirstBuy(const std::string& productID)
{
    return GetEventType(productID) == StoreEventType::FirstBuy && GetData(productID) == 0;
}

int Store::GetPackage(const std::string& productID)
{
    // With an event value of 12 and a package of 7, a first-purchase product grants package 12
    // while its count is 0, and 7 from then on.
    return IsFirstBuy(productID) ? GetEventValue(productID) : _CSV.At(productID)._Package;
}

void Store::Reset()
{
    _Data.Clear();
    for (const std::string& productID : GetAll())
        _Data.Add(productID);
}

void Store::AddData(const std::string& productID)
{
    ++_Data.At(productID);
    _Server.Upsert(BuildRow(productID));
}

bool Store::Check(const std::string& productID, bool toast)
{
    // The purchases still under way will spend the limit too.
    const Resource limit = GetLimit(productID);
    // A limit of 1 with two purchases under way asks for 3.
    const Resource left(limit.GetDataType(), limit.GetDataKey(),
                        limit.GetDataValue() * (1 + OrvekMgr::CountBuying(productID)));
    // The price is checked only when the limit allows the purchase, so a refusal gives one reason,
    // the limit's first.
    return left.Check(toast) && GetCost(productID).Check(toast);
}

void Store::Buy(const std::string& productID, const BuyEnd& buyEnd)
{
    if (Check(productID, true))
        GetCost(productID).Use([productID, buyEnd] { buyEnd(productID); });
}

void Store::Complete(const std::string& productID)
{
    // Timed offers and passes do not count toward the ladder.
    const StoreEventType type = GetEventType(productID);
    if (type != StoreEventType::TimePackage && type != StoreEventType::Pass)
        StoreReward::CountPurchase();
    Give(productID);
}

void Store::Give(const std::string& productID)
{
    GetLimit(productID).Use();
    // The package is chosen before AddData raises the count; afterwards a first purchase would get
    // the ordinary package.
    const std::vector<Resource> goods = Package::GetReward(GetPackage(productID));
    AddData(productID);
    std::vector<Resource> granted;
    for (const Resource& reward : goods)
        Append(granted, reward.Receive());
    Notice::Reward(granted);
    ReportSale(productID);
    PowerFactor::SetPower();

    // The pass recheck has to follow AddData, because the paid track opens once the count is above
    // 0. It goes by counter, so other passes on the same counter are rechecked too.
    if (GetEventType(productID) == StoreEventType::TimePackage)
        TimePackage::ResetAvailable(productID);
    else if (GetEventType(productID) == StoreEventType::Pass)
        PassMission::CheckPassMission(PassMission::GetTarget(productID));
}

void Store::ReportSale(const std::string& productID)
{
    const std::string& token = GetAttributionToken(productID);
    if (token.empty())
        return;
    // Only a price in money is reported with its amount; a sale for the game's own goods sends the
    // bare event.
    if (GetCostType(productID) == DataType::InApp)
        AttributionMgr::EventRevenue(token, GetCostValue(productID));
    else
        AttributionMgr::Event(token);
}

bool Store::GetBuyable()
{
    // The checks stay silent here, and the search stops at the first product that passes.
    return std::ranges::any_of(GetProductIDList(NormalGroup),
                               [](const std::string& productID) { return Check(productID, false); });
}

} // namespace wl
