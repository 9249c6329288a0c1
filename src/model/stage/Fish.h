// The species that the cat fishes for: their looks, their strength and what they pay.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/stage/Attribute.h"

namespace wl {

struct Picture;

class Fish {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static const Picture* GetTexture(const std::string& key);
    /// The species' key in the collection book.
    static const std::string& GetCollect(const std::string& key) { return _CSV.At(key)._Texture; }
    /// The offset of its picture on the line.
    static Vec2 GetPosition(const std::string& key) { return _CSV.At(key)._Position; }

    static Attribute GetAttribute(const std::string& key) { return _CSV.At(key)._Attribute; }
    /// The stat that scales an attack of that element against the species; None when the element does not beat it.
    static Stat GetAttribute(const std::string& key, Attribute attack);
    /// Its hp, def, eva or acc on the stage being played.
    static double GetStat(const std::string& key, Stat stat);

    static Resource GetReward(const std::string& key) { return _CSV.At(key)._Reward; }
    /// Its share of the idle reward on a stage that has `species` species.
    static Resource GetAutoReward(const std::string& key, int minutes, int species);

    /// 1 small, 2 medium, 3 large; a species of any other size never swims in the background.
    static int GetSize(const std::string& key) { return _CSV.At(key)._Size; }
    /// For swimming fish: the picture's scale, how many one spawn adds (drawn anew at each call), the most at once.
    static float GetScale(const std::string& key);
    static int GetRegen(const std::string& key);
    static int GetLimit(const std::string& key);

private:
    struct Growth {
        double _Base;
        double _PerLevel;
    };

    struct CSV {
        std::string _Texture;
        KeyedRows<Stat, Growth> _Stat;
        Attribute _Attribute;
        Resource _Reward;
        int _AutoReward;
        Vec2 _Position;
        int _Size;
    };

    static inline KeyedRows<std::string, CSV> _CSV{"fish"};
};

} // namespace wl
