/*
 * Keeps the table of pass steps, the claims on them and the set of rewards that can be claimed
 * now. SetData and Claim change the claims and refresh that set for their step. The set also rests
 * on the counter and on the purchase, which live elsewhere, so a change of either needs
 * CheckPassMission. The table has to be loaded before Reset, and Reset has to run before the
 * claims are loaded.
 */
#include "model/shop/PassMission.h"

#include "model/core/Accumulate.h"
#include "model/core/ResourceCells.h"
#include "model/shop/Store.h"

#include <algorithm>

namespace wl {

const ServerTable PassMission::_Server({
    ._Name = "T_PassMission",
    ._Keys = {"ProductID", "PassNum"},
    ._Load =
        [](const WireRow& row) {
            SetData(row.Text("ProductID"), row.Int("PassNum"), row.Int("PassNormal"), row.Int("PassSpecial"));
        },
    ._Rows = BuildAllRows,
});

WireRow PassMission::BuildRow(const std::string& productID, int step)
{
    // Rows carry the short id; SetData turns it back into the store id that keys the data here.
    return {{"ProductID", Store::GetProductID(productID)},
            {"PassNum", step},
            {"PassNormal", GetData(productID, step, Normal)},
            {"PassSpecial", GetData(productID, step, Special)}};
}

std::vector<WireRow> PassMission::BuildAllRows()
{
    std::vector<WireRow> rows;
    for (const std::string& productID : _Data.Keys())
        for (int step = 0; step < GetCnt(productID); ++step)
            rows.push_back(BuildRow(productID, step));
    return rows;
}

void PassMission::Clear()
{
    _CSV.Clear();
    _RowCnt = 0;
}

void PassMission::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const std::string productID = Store::MakeProductID(cells.Text());
    // _RowCnt runs on across passes, so an index is a place in the whole file. The braces read the
    // cells from left to right, which keeps the free reward before the paid one.
    _CSV.Add(productID, {._Index = _RowCnt++,
                         ._Target = cells.Get<Stat>(),
                         ._Max = cells.Int(),
                         ._Reward = {ReadResource(cells), ReadResource(cells)}});
}

void PassMission::Reset()
{
    _Data.Clear();
    _RewardableList.Clear();
    // Each step of the table gets a pair of zeros, because SetData and Claim look steps up and do
    // not add them.
    for (const std::string& productID : _CSV.Keys())
        for (int step = 0; step < GetCnt(productID); ++step)
            _Data.Add(productID, {});
}

void PassMission::SetData(std::string_view shortID, int step, int normal, int special)
{
    const std::string productID = Store::MakeProductID(shortID);
    _Data.At(productID, step) = {normal, special};
    CheckRewardable(productID, step);
}

int PassMission::GetValue(const std::string& productID)
{
    return Accumulate::GetData(GetTarget(productID));
}

bool PassMission::IsBought(const std::string& productID)
{
    return Store::GetData(productID) > 0;
}

std::vector<std::string> PassMission::GetPassList()
{
    std::vector<std::string> passes = Store::GetProductID(Store::PassTab);
    // False sorts before true: with indexes 4, 9 and 14 and the pass at 4 finished, the order is
    // 9, 14, 4.
    std::ranges::sort(passes, {}, [](const std::string& pass) { return std::pair(CheckClear(pass), GetIndex(pass)); });
    return passes;
}

bool PassMission::CheckClear(const std::string& productID)
{
    return std::ranges::all_of(_Data.Group(productID), [](const Claims& claims) { return claims == Claims{1, 1}; });
}

std::vector<Resource> PassMission::Claim(const std::string& productID, int step, int track)
{
    if (!CanClaim(productID, step, track))
        return {};
    std::vector<Resource> granted = GetReward(productID, step, track).Receive();
    // The mark comes before the row is built and the step is rechecked, since both read it.
    _Data.At(productID, step)[track] = 1;
    _Server.Upsert(BuildRow(productID, step));
    CheckRewardable(productID, step);
    return granted;
}

std::vector<Resource> PassMission::ClaimAll(const std::string& productID)
{
    std::vector<Resource> granted;
    // Claim refuses what is not due and returns nothing for it, so the loop needs no test of its
    // own.
    for (int step = 0; step < GetCnt(productID); ++step)
        for (int track : Tracks)
            Append(granted, Claim(productID, step, track));
    return granted;
}

void PassMission::CheckPassMission(Stat target)
{
    for (const std::string& productID : _Data.Keys())
        for (int step = 0; step < GetCnt(productID); ++step)
            if (_CSV.At(productID, step)._Target == target)
                CheckRewardable(productID, step);
}

bool PassMission::GetRewardable(const std::string& productID, int track)
{
    for (int step = 0; step < GetCnt(productID); ++step)
        if (GetRewardable(productID, step, track))
            return true;
    return false;
}

bool PassMission::CanClaim(const std::string& productID, int step, int track)
{
    // With a step at 30 and the counter at 30, the free reward can be claimed at once, the paid
    // one only after the purchase.
    return GetData(productID, step, track) == 0 && IsReached(productID, step) &&
           (track == Normal || IsBought(productID));
}

void PassMission::CheckRewardable(const std::string& productID, int step)
{
    for (int track : Tracks)
        _RewardableList.Set({productID, step, track}, CanClaim(productID, step, track));
}

} // namespace wl
