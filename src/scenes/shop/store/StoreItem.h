/// The pages of the store. A page lays out a card for each product of the selected tab.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class StoreCard;
class StoreRewardItem;

/// A page with one shelf, "Cards", or with none.
class StoreItem : public Component {
public:
    virtual void SetItem();

protected:
    /// The shelf keeps the cards that it has made, and hides those that it has no product for.
    void Fill(Node& shelf, const std::vector<std::string>& products) const;

    Ref<Node> _Cards;

private:
    /// `card`, the prefab of its cards.
    void BeforeBind(Attributes& attributes, Layout& layout) override;

    std::string _CardPrefab;
};

/// Keeps the emeralds on a shelf of their own.
class ItemStore : public StoreItem {
public:
    void SetItem() override;

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Emeralds;
};

/// The daily offers under their ladder, or the weekly ones.
class TimeStore : public StoreItem {
public:
    void SetItem() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void Click_View(bool daily);

    Ref<TabStrip> _Views;
    Ref<Node> _Ladder;
    Ref<Label> _Count;
    std::vector<Ref<StoreRewardItem>> _StoreRewardItem;
};

/// One step of the ladder.
class StoreRewardItem : public Component {
public:
    void SetItem(int step);

private:
    void Bind(Layout& layout) override;
    bool IsClaimable() const;
    void Click_Reward();

    Ref<RewardItem> _Reward;
    Ref<Label> _Target;
    Ref<Sprite> _Bar;
    int _IDX = 0;
};

} // namespace wl
