/// The looks of the rod in the cat's paws. The worn one adds up to two stat bonuses; the rod's own stats stay as they
/// are.
#pragma once

#include "model/core/Stat.h"
#include "model/equipment/Wardrobe.h"

#include <utility>

namespace wl {

class FishingRodSkin : public Wardrobe<FishingRodSkin> {
public:
    static constexpr const char* Name = "FishingRodSkin";

    static void ADD(const CsvRow& row);
    /// 0 when the skin has no such bonus.
    static double GetStat(int key, Stat stat);
    static std::vector<Stat> GetStatList(int key);

private:
    friend Wardrobe;

    struct CSV : SkinRow {
        std::vector<std::pair<Stat, double>> _Stat;
    };

    static inline KeyedRows<int, CSV> _CSV{Name};
};

} // namespace wl
