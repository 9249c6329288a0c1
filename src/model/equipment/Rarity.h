/// How rare a thing is, whichever table it comes from.
#pragma once

#include <optional>

namespace wl {

class Resource;

struct Rarity {
    /// Nothing for currencies, materials and the other kinds that have no grade.
    static std::optional<Rarity> Of(const Resource& thing);

    int _Grade = 0; ///< A `RareType`.
    int _Stars = 0; ///< Its step within the grade; 0 for a kind that has none.
};

} // namespace wl
