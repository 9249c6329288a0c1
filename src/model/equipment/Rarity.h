/// How rare a thing is, whichever table it comes from.
#pragma once

#include <optional>
#include <string>

namespace wl {

class Resource;

struct Rarity {
    /// Nothing for currencies, materials and the other kinds that have no grade.
    static std::optional<Rarity> Of(const Resource& thing);
    /// The grade of a thing that must have one.
    static int GradeOf(const Resource& thing);
    /// How the grade of a thing that has one is written. A guardian is known by its rank instead.
    static std::string Describe(const Resource& thing);

    int _Grade = 0; ///< A `RareType`.
    int _Stars = 0; ///< Its step within the grade; 0 for a kind that has none.
};

} // namespace wl
