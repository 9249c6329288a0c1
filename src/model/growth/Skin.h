// The cat's skins, each a look and a full set of base stats. The one worn is Player's; its model is in the group "Cat".
#pragma once

#include "model/core/Stat.h"
#include "model/equipment/Wardrobe.h"

namespace wl {

class Skin : public Wardrobe<Skin> {
public:
    static constexpr const char* Name = "Skin";

    static void ADD(const CsvRow& row);
    static double GetStat(int key, Stat stat) { return _CSV.At(key)._Stat.At(stat); }
    /// The stats that the player-info screen lists.
    static std::vector<Stat> GetStatList();
    /// The stats in which the skin beats the base skin.
    static std::vector<Stat> GetStatList(int key);

private:
    friend Wardrobe;

    struct CSV : SkinRow {
        KeyedRows<Stat, double> _Stat;
    };

    static inline KeyedRows<int, CSV> _CSV{Name};
};

extern template class Wardrobe<Skin>;

} // namespace wl
