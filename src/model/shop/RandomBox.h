/// Boxes that open into draws from one weighted table.
#pragma once

#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"

namespace wl {

class CsvRow;

class RandomBox {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static const Picture* GetTexture(int key);
    static std::string GetName(int key);
    static std::string GetDesc(int key);

    /// Opens `count` boxes, a fraction counting as one, and announces what is rare. Nothing is granted.
    static std::vector<Resource> GetData(int key, double count);
    /// Whether this is a rod, an artifact or a zodiac piece that the chat board should hear of.
    static bool IsRare(const Resource& drawn);
    /// Tells the chat board of a draw, if it is rare.
    static void Announce(const Resource& drawn);

private:
    struct CSV {
        std::string _Texture;
        std::string _Name;
        std::string _Desc;
        int _ProbabilityKey;
    };

    static inline KeyedRows<int, CSV> _CSV{"RandomBox"};
};

} // namespace wl
