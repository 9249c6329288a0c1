// What a colleague is at each transcendence: its name and look, its level cap and the way to the next.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/GroupedRows.h"

#include <array>

namespace wl {

struct Picture;

class ColleagueMain {
public:
    static constexpr int DescLines = 5;

    static void Clear();
    static void ADD(const CsvRow& row);
    /// The colleague's highest transcendence.
    static int GetColleagueCnt(int key) { return _CSV.Size(key) - 1; }

    static std::string GetName(int key, int transcendence);
    /// Empty for a line that the row lacks.
    static std::string GetDesc(int key, int transcendence, int line);
    /// The skin of its avatar.
    static const std::string& GetTextureName(int key, int transcendence)
    {
        return _CSV.At(key, transcendence)._Texture;
    }
    /// A colleague that is not yet recruited has a picture of its own.
    static const Picture* GetTexture(int key, int transcendence);

    static int GetMaxLevel(int key, int transcendence) { return _CSV.At(key, transcendence)._MaxLV; }
    /// The potential that transcending asks for, and the price of filling it in colleague material and in stones.
    static std::int64_t GetPotential(int key, int transcendence) { return _CSV.At(key, transcendence)._Potential; }
    static double GetCostValue1(int key, int transcendence) { return _CSV.At(key, transcendence)._MaterialCost; }
    static double GetCostValue2(int key, int transcendence) { return _CSV.At(key, transcendence)._StoneCost; }

private:
    struct CSV {
        std::string _Name, _Texture;
        int _MaxLV;
        std::int64_t _Potential;
        double _MaterialCost, _StoneCost;
        std::array<std::string, DescLines> _Desc;
    };

    static inline GroupedRows<CSV> _CSV{"Colleague_Main"};
};

} // namespace wl
