#pragma once

namespace wl {

class CsvRow;
struct Picture;

/// Counters that refill with time, one charge a period, also while the player is away.
class ChargeItem {
public:
    enum Key : int { Nickname = 1 };

    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    static int GetCnt();
    static int GetMax(int key);
    /// Seconds a charge.
    static int GetCool(int key);
    static const Picture* GetTexture(int key);

    static int GetValue(int key);
    /// When the running period began.
    static double GetTime(int key);
    /// Seconds to the next charge; negative when one is overdue.
    static double GetRemainTime(int key);
    static void SetValue(int key, int value);
    static void SetTime(int key, double time);
    static void AddValue(int key, int value);
    /// Pays; the caller has tested the count.
    static void UseValue(int key, int value);
    /// Adds the charges that are due to the counter at this position in key order.
    static void ChargeCheck(int index);
};

} // namespace wl
