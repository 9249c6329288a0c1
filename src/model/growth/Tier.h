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

    static bool IsReached(int tier);
    /// Only the tier after the player's can be challenged.
    static bool IsNext(int tier);
    /// For a badge: it is next, and the cat has the level recommended for it.
    static bool IsRecommended(int tier);
    /// Makes its challenge the next scene change's destination, if it is next.
    static bool PrepareChallenge(int tier);

private:
    struct CSV {
        std::string _Name, _Texture;
        int _StatValue, _Level;
        std::string _Info;
    };

    static inline KeyedRows<int, CSV> _CSV{"Tier"};
};

} // namespace wl
