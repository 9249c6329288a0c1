/// Everything that the game sells, how often the player has bought each, and the one grant that ends every purchase.
/// A product is known by its store id, which the publisher sells and `productID` means everywhere in the shop; the
/// tables and the server's rows write only its short id.
#pragma once

#include "base/Enum.h"
#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

WL_ENUM(StoreEventType, None = 0, FirstBuy = 1, Sales = 3, RemoveAD = 4, TimePackage = 5, Pass = 6, Recommend = 7);

class Store {
public:
    using BuyEnd = std::function<void(const std::string& productID)>;

    /// The tab of the season passes.
    static constexpr int PassTab = 1000;
    /// The group of goods for diamonds, which the store's red dot watches.
    static constexpr int NormalGroup = 2;

    /// The store id of a short id, for this build's market.
    static std::string MakeProductID(std::string_view shortID);

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    /// Every product, wherever it is sold.
    static const std::vector<std::string>& GetAll() { return _CSV.Keys(); }
    /// The short id.
    static const std::string& GetProductID(const std::string& productID) { return _CSV.At(productID)._ProductID; }
    /// The store id of a short id; empty when no product has it.
    static std::string GetBuffProductID(std::string_view shortID);
    /// What is on sale to this player, sold out or not: on a tab of the shop, and in a group of the store.
    static std::vector<std::string> GetProductID(int tab) { return ListOnSale(&CSV::_Tab, tab); }
    static std::vector<std::string> GetProductIDList(int select) { return ListOnSale(&CSV::_Select, select); }

    static const Picture* GetBanner(const std::string& productID);
    static const Picture* GetTexture(const std::string& productID);
    static std::string GetName(const std::string& productID);
    static std::string GetDesc(const std::string& productID);
    static const std::string& GetAttributionToken(const std::string& productID)
    {
        return _CSV.At(productID)._AttributionToken;
    }
    static Resource GetCost(const std::string& productID) { return _CSV.At(productID)._Cost; }
    static DataType GetCostType(const std::string& productID) { return GetCost(productID).GetDataType(); }
    static int GetCostValue(const std::string& productID)
    {
        return static_cast<int>(GetCost(productID).GetDataValue());
    }
    /// What a purchase needs and uses up besides its price; of the kind None when there is no limit.
    static Resource GetLimit(const std::string& productID) { return _CSV.At(productID)._Limit; }
    static StoreEventType GetEventType(const std::string& productID) { return _CSV.At(productID)._EventType; }
    static int GetEventValue(const std::string& productID) { return _CSV.At(productID)._EventValue; }
    /// Whether the next purchase grants the first-purchase package.
    static bool IsFirstBuy(const std::string& productID);
    /// The `Package` that the next purchase grants.
    static int GetPackage(const std::string& productID);

    static void Reset();
    static void SetData(std::string_view shortID, int value) { _Data.At(MakeProductID(shortID)) = value; }
    /// How often it was bought.
    static int GetData(const std::string& productID) { return _Data.At(productID); }

    /// Whether the limit and then the price allow a purchase; with `toast`, a refusal says why.
    static bool Check(const std::string& productID, bool toast);
    /// Checks and pays. `buyEnd` grants a product that was paid in the game's own goods, at once; one that costs money
    /// is granted by the purchase flow, and `buyEnd` never runs.
    static void Buy(const std::string& productID, const BuyEnd& buyEnd);
    /// `Give` for a purchase from the store screen or the publisher, which may also count for the ladder.
    static void Complete(const std::string& productID);
    /// Grants a product that has been paid for, and shows what came. The limit is spent, but not checked. A timed offer
    /// ends with it, and a season pass opens its paid track.
    static void Give(const std::string& productID);
    static bool GetBuyable();

private:
    struct CSV {
        std::string _ProductID;
        std::string _AttributionToken;
        std::string _Banner;
        std::string _Texture;
        std::string _Name;
        std::string _Desc;
        int _Tab;
        Resource _Cost;
        Resource _Limit;
        StoreEventType _EventType;
        int _EventValue; ///< The first purchase's package, or the number on a sale's badge.
        int _Package;
        std::vector<std::string> _Country;
        int _Select;
    };

    static std::vector<std::string> ListOnSale(int CSV::*grouping, int group);
    static void AddData(const std::string& productID);
    static void ReportSale(const std::string& productID);
    static WireRow BuildRow(const std::string& productID);

    static inline KeyedRows<std::string, CSV> _CSV{"store"};
    static inline KeyedRows<std::string, int> _Data{"store"};
    static const ServerTable _Server;
};

} // namespace wl
