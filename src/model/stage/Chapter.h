// The main chapters, and where on the star map the player has placed their stars. The first chapter's star is there
// from the start and is never stored; placing another opens its chapter.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <array>

namespace wl {

struct Picture;

class Chapter {
public:
    /// For GetTexture.
    static constexpr int StarPicture = 0;
    static constexpr int PanelPicture = 1;

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }

    static const Picture* GetTexture(int key, int num);
    static std::string GetName(int key);
    static std::string GetInfo(int key);

    /// The elements, and the hearts, that make the star of the chapter after this one.
    static std::vector<Resource> GetCost(int key) { return _CSV.At(key)._Cost; }
    static int GetHOSValue(int key) { return _CSV.At(key)._HOSValue; }

    static int GetUpgradeLimit(int key) { return _CSV.At(key)._UpgradeLimit; }
    /// These four grow with the star's level. The idle reward is that of a minute, and its cap is in minutes.
    static Resource GetUpgradeCost(int key);
    static Resource GetAutoReward(int key);
    static int GetAutoRewardMax(int key);
    static int GetResidentValue(int key);
    static DataType GetAutoRewardType(int key) { return _CSV.At(key)._AutoReward.GetDataType(); }
    static int GetAutoRewardKey(int key) { return _CSV.At(key)._AutoReward.GetDataKey(); }

    /// The guardian that the star takes, and the enchant level at which it produces in full.
    static int GetGuardianKey(int key) { return _CSV.At(key)._GuardianKey; }
    static int GetGuardianLimit(int key) { return _CSV.At(key)._GuardianLimit; }
    static std::string GetGuardianString(int key);
    static bool CheckGuardianMatch(int key);

    static void Reset();
    /// The highest open chapter.
    static int GetChapter() { return _Data.Size() + 1; }
    /// Records a placed star. With `network` the player has just placed it, and starts its chapter.
    static void SetValue(int key, Vec2 position, bool network);
    static Vec2 GetValue(int key) { return _Data.At(key); }

private:
    struct CSV {
        std::array<std::string, 2> _Texture;
        std::string _Name, _Info;
        std::vector<Resource> _Cost;
        int _HOSValue, _UpgradeLimit, _ResidentValue;
        Resource _AutoReward;
        int _AutoRewardMax, _GuardianKey, _GuardianLimit;
        Resource _UpgradeCost;
    };

    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Chapter"};
    static inline KeyedRows<int, Vec2> _Data{"T_Chapter"};
    static const ServerTable _Server;
};

} // namespace wl
