/// The cards of the store's pages. Each shows one product and buys it; they differ in what else they tell of it.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"
#include "scenes/shop/store/SkinPreview.h"

namespace wl {

class LimitCover;
class ProductBadge;

class StoreCard : public Component {
public:
    void SetItem(const std::string& productID);

protected:
    /// Draws what this kind of card has besides a name, a price and whether it can be bought.
    virtual void SetDetails() = 0;
    /// The text of that key, with the purchases left and their maximum.
    std::string GetLimitText(std::string_view key) const;
    /// The price, followed by the same two numbers.
    void AppendLimitToPrice() const;
    void SetRewardBox(const std::vector<Ref<RewardItem>>& cells) const;

    std::string _ProductID;
    Resource _Limit;
    Ref<Sprite> _Picture;
    Ref<PriceButton> _Buy;

private:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Update() override;
    void Click_Buy();

    Ref<Label> _Name;
};

/// Diamonds and emeralds.
class ItemStoreItem : public StoreCard {
private:
    void Bind(Layout& layout) override;
    void SetDetails() override;

    Ref<Label> _Half, _Amount;
    Ref<ProductBadge> _Badge;
    Ref<Node> _Dot;
};

/// A banner with the contents of its package.
class RecommendStoreItem : public StoreCard {
private:
    void Bind(Layout& layout) override;
    void SetDetails() override;
    std::string DescribeLimit() const;

    Ref<Label> _Description, _LimitText;
    Ref<ProductBadge> _Badge;
    Ref<LimitCover> _Cover;
    Ref<Node> _PreviewButton;
    std::vector<Ref<RewardItem>> _Cells;
    SkinPreview _Preview;
};

/// Goods for diamonds or for mileage.
class CashStoreItem : public StoreCard {
private:
    /// `dot`: it wears one while it can be bought.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void SetDetails() override;
    std::string DescribeLimit() const;

    Ref<Label> _Amount, _LimitText;
    Ref<Node> _RedDot;
    bool _HasDot = false;
};

/// A daily or weekly offer.
class TimeStoreItem : public StoreCard {
private:
    void Bind(Layout& layout) override;
    void SetDetails() override;

    Ref<Sprite> _Frame;
    Ref<ProductBadge> _Badge;
    std::vector<Ref<RewardItem>> _Cells;
};

} // namespace wl
