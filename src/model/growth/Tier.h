// The promotion tiers, which the cat climbs one at a time by winning the challenge. The tier reached is Player's.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

struct Picture;

class Tier {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    /// The highest tier is one less.
    static int GetCnt() { return _CSV.Size(); }

    static std::string GetName(int tier);
    static const Picture* GetTexture(int tier);
    /// Added to both atk_inc and hp_inc.
    static int GetStatValue(int tier) { return _CSV.At(tier)._StatValue; }
    /// The cat level recommended for the challenge; it is not enforced.
    static int GetLevel(int tier) { return _CSV.At(tier)._Level; }
    /// The key of the description, not its text.
    static const std::string& GetInfo(int tier) { return _CSV.At(tier)._Info; }

private:
    struct CSV {
        std::string _Name, _Texture;
        int _StatValue, _Level;
        std::string _Info;
    };

    static inline KeyedRows<int, CSV> _CSV{"Tier"};
};

} // namespace wl
