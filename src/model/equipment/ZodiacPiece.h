/// The rules of enchanting, wearing and resetting one zodiac piece. A rule that refuses tells the player why.
#pragma once

#include "model/core/Resource.h"

#include <optional>

namespace wl {

/// Both take the enchant back to 0. The second also takes away a grade step for each star.
enum class ZodiacReset { Level, Grade };

class ZodiacPiece {
public:
    explicit ZodiacPiece(int id = 0) : _ID(id) {}

    int GetID() const { return _ID; }
    int GetKind() const;
    int GetGradeEx() const;
    int GetEnchant() const;

    bool IsMaxEnchant() const;
    /// Buys a level at the price that the player was shown, and then calls `onEnchanted`.
    bool Enchant(const Resource& cost, Action onEnchanted) const;

    bool IsEquipped() const;
    /// Takes it off, or puts it on in place of what its slot holds.
    void ToggleEquip() const;

    bool CanReset(ZodiacReset reset) const;
    /// The piece as it will be, the generic pieces as one row, and the refund. A zodiac row's amount is its step.
    std::vector<Resource> GetReturns(ZodiacReset reset) const;
    /// How many pieces the generic row stands for.
    int GetReset() const;
    /// Pays, and gives what has come back, each piece by itself.
    std::optional<std::vector<Resource>> Reset(ZodiacReset reset) const;

private:
    int _ID;
};

} // namespace wl
