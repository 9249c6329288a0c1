#pragma once

#include "base/Ref.h"
#include "engine/Math.h"
#include "model/core/DataType.h"

#include <string>
#include <string_view>
#include <vector>

namespace wl {

struct Picture;

/// Anything that the player can own, pay or win: a kind, a key within that kind and an amount. It is a plain value that
/// holds no balance; each operation goes to the table that owns the kind.
class Resource {
public:
    Resource() = default;
    /// An amount: a price or a reward.
    Resource(DataType dataType, int dataKey, double dataValue, std::string productID = {});
    /// The thing itself, with no amount. For a treasure or an element it is also the recipe.
    Resource(DataType dataType, int dataKey);

    DataType GetDataType() const { return _DataType; }
    int GetDataKey() const { return _DataKey; }
    /// The amount: the base value times the multiplier.
    double GetDataValue() const { return _DataValue * _Multiple; }
    double GetMultiple() const { return _Multiple; }
    void SetMultiple(double multiple) { _Multiple = multiple; }
    /// A side value for the screen that shows this, such as a drop chance.
    double GetTemp() const { return _Temp; }
    void SetTemp(double temp) { _Temp = temp; }

    /// Null for a kind that has no picture.
    const Picture* GetTexture() const;
    std::string GetName() const;
    std::string GetDesc() const;
    /// The amount as text; the kinds that are counted put their number into `format`.
    std::string GetString(std::string_view format = "{0}") const;
    /// The countdown of a kind that has one, else `fallback`.
    std::string GetTime(std::string_view fallback = {}) const;
    /// How much of it the player owns, and the cap on that (0: none).
    double GetCnt() const;
    double GetMax() const;
    /// How far a price label steps aside for the picture beside it.
    Vec2 GetPosition() const;
    Vec2 GetLocalPosition() const;

    /// Whether the player can pay this; with `toast`, a refusal says why.
    bool Check(bool toast) const;
    /// Pays, without checking again, then runs `onPaid`. An advert is paid once it has been watched, so `onPaid` may
    /// run much later, or never. A store product starts its purchase, which grants the goods itself: it never runs.
    void Use(Action onPaid = {}) const;
    /// Grants this and returns what was granted: itself, the draws of a random box, or nothing.
    std::vector<Resource> Receive() const;

    /// Take or give exactly `amount` of an item, element or treasure; other kinds do nothing.
    void Use(double amount) const;
    void Receive(double amount) const;

    const Resource& GetSynthetic(int num) const;
    int GetSyntheticCnt() const { return static_cast<int>(_Synthetic.size()); }
    /// Whether there is a recipe.
    bool CheckSynthetic() const;
    /// How many times the owned ingredients make the recipe.
    int GetEnableCnt() const;
    /// Whether there is room for `count` more of the product.
    bool CheckEnable(double count) const;
    /// Whether there is room for the ingredients of `count` products.
    bool CheckReceive(double count) const;
    void UseSynthetic(double count) const;
    void ReceiveSynthetic(double count) const;

private:
    bool CanPay() const;
    void UseConfirm(const Action& onPaid) const;

    DataType _DataType = DataType::None;
    int _DataKey = 0;
    double _DataValue = 0;
    double _Multiple = 0;
    double _Temp = 0;
    std::string _ProductID;
    std::vector<Resource> _Synthetic;
};

/// Gathers the grants of several rewards for one popup.
void Append(std::vector<Resource>& granted, const std::vector<Resource>& more);

} // namespace wl
