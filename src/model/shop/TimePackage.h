/// Products that are offered once in an account's life, for a limited time from the moment a lifetime counter reaches a
/// given value. An offer is known by its product's store id.
#pragma once

#include "base/Signal.h"
#include "model/core/Stat.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

class TimePackage {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    /// The short id.
    static const std::string& GetProductID(const std::string& productID) { return _CSV.At(productID)._ProductID; }

    static void Reset();
    /// Takes a stored row; the store's counts must be loaded before.
    static void SetData(std::string_view shortID, double time);
    /// The expiry; 0 when it was never offered.
    static double GetTime(const std::string& productID) { return _Data.At(productID); }

    /// After an addition to that counter: opens the offers whose value it has hit exactly.
    static void CheckTimePackage(Stat timeType);
    /// Starts an offer, unless it was offered or bought before.
    static void SetTime(const std::string& productID, double expiry, bool network);
    /// Drops the offers that have run out.
    static void CheckAvailable();
    /// Drops an offer that was bought.
    static void ResetAvailable(const std::string& productID) { std::erase(_AvailableList, productID); }

    /// Seconds until the offer ends; 0 or less once it has.
    static double GetRemainTime(const std::string& productID);
    /// Whether it can be paid for and is still on offer; a refusal is told to the player.
    static bool Check(const std::string& productID);

    /// What is on offer, the soonest to end first.
    static const std::vector<std::string>& GetAvailable() { return _AvailableList; }
    static int GetAvailableCnt() { return static_cast<int>(_AvailableList.size()); }
    /// The first offer's countdown, red in its last ten minutes; empty when there is none.
    static std::string GetAvailableTime();

    /// An offer has begun, at this position of `GetAvailable`: the offer screen opens on its page.
    static inline Signal<int> _OnOffer;

private:
    struct CSV {
        std::string _ProductID;
        Stat _TimeType;
        int _TimeValue;
        int _TimeLimit;
    };

    /// Returns the offer's position.
    static int SetAvailable(const std::string& productID);
    static WireRow BuildRow(const std::string& productID);

    static inline KeyedRows<std::string, CSV> _CSV{"TimePackage"};
    static inline KeyedRows<std::string, double> _Data{"TimePackage"};
    static inline std::vector<std::string> _AvailableList;
    static const ServerTable _Server;
};

} // namespace wl
