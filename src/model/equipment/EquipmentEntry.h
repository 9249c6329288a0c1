/// One rod, artifact or guardian, whichever table it comes from: what the screens show of it, and the rules of
/// enchanting, promoting and equipping it. A rule that refuses tells the player why.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <optional>

namespace wl {

class EquipmentEntry {
public:
    /// What it adds to a stat at its enchant level, and at the next.
    struct Bonus {
        std::string _NameKey;
        Stat _Stat;
        double _Now;
        double _Next;
    };

    EquipmentEntry() = default;
    EquipmentEntry(DataType dataType, int key) : _DataType(dataType), _Key(key) {}

    int GetKey() const { return _Key; }
    Resource GetResource() const { return {_DataType, _Key}; }
    std::string GetName() const;
    /// A `RareType` number, and how it is written: a guardian is known by its rank instead.
    int GetGrade() const;
    std::string GetGradeName() const;
    /// The bonus that counts while it is equipped, and the one that counts from its first copy on.
    Bonus GetEquipBonus() const;
    Bonus GetTakeBonus() const;

    int GetEnchant() const;
    bool IsMaxEnchant() const;
    Resource GetEnchantCost() const;
    /// Buys a level at the price that the player was shown, and then calls `onEnchanted`.
    bool Enchant(const Resource& cost, Action onEnchanted) const;

    int GetCopies() const;
    /// The copies that one promotion takes.
    int GetPromotionValue() const;
    bool GetUpgradable() const;
    /// What its copies merge into; nothing for the best of its line.
    std::optional<EquipmentEntry> GetPromoted() const;
    /// How many promotions the copies would pay for, even if there is nothing to promote into.
    int GetMaxUpgradeCnt() const { return GetCopies() / GetPromotionValue(); }
    bool Promote(int count) const;
    /// Promotes all that can be, from the lowest key up, so that new copies climb on.
    static void PromoteAll(DataType dataType);

    /// For an artifact: in the active preset.
    bool IsEquipped() const;
    /// Returns the slot that it went into. Only artifacts have others than 0.
    std::optional<int> Equip() const;

private:
    void AddCopies(int count) const;
    void UseCopies(int count) const;
    void AnnouncePromotion() const;
    void CountPromotions(int count) const;
    std::optional<int> EquipArtifact() const;

    DataType _DataType = DataType::None;
    int _Key = 0;
};

} // namespace wl
