/// The zodiac page of the collection book: an entry for each kind at each grade step.
#include "model/core/ChangeListener.h"
#include "model/equipment/Zodiac.h"

namespace wl {

// A saved row holds one kind with a column for each of its grade steps, and loading goes back
// through `SetReward`.
const ServerTable Zodiac::_BookServer({
    ._Name = "T_ItemEquipBook",
    ._Keys = {"ItemKey"},
    ._Load = SetZodiacReward,
    ._Rows = [] { return BuildRows(_Reward.Keys(), BuildBookRow); },
});

void Zodiac::SetZodiacReward(const WireRow& row)
{
    const int kind = row.Int("ItemKey");
    std::array<int, ZodiacGradeEx::StepCnt> states{};
    // A column that the row lacks leaves its step at 0, which `SetReward` then ignores unless the
    // present state is lower still.
    for (int step = 0; step < ZodiacGradeEx::StepCnt; ++step)
        if (const std::string column = Numbered("GradeEx", step); row.Has(column))
            states[step] = row.Int(column);
    // These states come from the server, so they are set without being sent back.
    for (int step = 0; step < ZodiacGradeEx::StepCnt; ++step)
        SetReward(kind, step, states[step], false);
}

WireRow Zodiac::BuildBookRow(int kind)
{
    WireRow row{{"ItemKey", kind}};
    for (int step = 0; step < ZodiacGradeEx::StepCnt; ++step)
        row.Set(Numbered("GradeEx", step), GetReward(kind, step));
    return row;
}

void Zodiac::SetReward(int kind, int step, int value, bool network)
{
    // The generic test stands first, so the state of a generic kind is not looked up. States only
    // rise: 1 arriving over 2 is dropped.
    if (IsGeneric(kind) || GetReward(kind, step) >= value)
        return;
    // This must come before `CheckRewardable`, which reads the stored state.
    _Reward.At(kind)[step] = value;
    // Only the column of the changed step is sent.
    if (network)
        _BookServer.Upsert({{"ItemKey", kind}, {Numbered("GradeEx", step), value}});
    CheckRewardable(kind, step);
    ChangeListener<std::string>::Listener("Guide");
}

std::vector<Zodiac::Entry> Zodiac::GetSortZodiacList()
{
    return InBookOrder(GetListed(), [](Entry entry) { return GetReward(entry.first, entry.second); });
}

bool Zodiac::IsListed(int kind, int step)
{
    constexpr int FirstRareStep = 3;

    // A rare kind therefore has entries at steps 3 to 11 of the twelve, and a common one from step
    // 0.
    return GetCollect(kind) == CollectCommon || (GetCollect(kind) == CollectRare && step >= FirstRareStep);
}

std::vector<Zodiac::Entry> Zodiac::GetListed()
{
    std::vector<Entry> entries;
    for (int kind : _CSV.Keys())
        for (int step = 0; step < ZodiacGradeEx::GetCnt(); ++step)
            if (IsListed(kind, step))
                entries.emplace_back(kind, step);
    return entries;
}

void Zodiac::CheckRewardable(int kind, int step)
{
    // The state must equal `Collected` exactly, so claiming the reward passes false here and the
    // entry stops being rewardable.
    _RewardableList.Set({kind, step}, IsListed(kind, step) && GetReward(kind, step) == BookState::Collected);
}

int Zodiac::CountFrom(int state)
{
    // The test is "at least", so entries that have moved past `Collected` still count as
    // collected.
    return static_cast<int>(std::ranges::count_if(
        GetListed(), [state](Entry entry) { return GetReward(entry.first, entry.second) >= state; }));
}

} // namespace wl
