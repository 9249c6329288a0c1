/// The bag's lists of zodiac pieces, and the rules by which pieces are merged into a higher grade step.
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"
#include "model/online/NetworkMgr.h"

#include <tuple>

namespace wl {

namespace {

/// The all-synthesis merges the steps below this one, three pieces at a time.
constexpr int AllSynthesisSteps = 3;
constexpr std::size_t MergeSize = 3;
constexpr std::size_t MaxResultsShown = 42;

/// From the steps `_First` to `_Last` a piece rises on any pieces of its slot that stand at `_First`. From every other
/// step it takes pieces exactly like itself.
struct SlotWideSteps {
    int _First;
    int _Last;
};
constexpr std::array<SlotWideSteps, 3> SlotWide = {{{3, 4}, {6, 8}, {10, 10}}};

} // namespace

void Zodiac::SetIDList(int filter, bool synthesis)
{
    _IDList = GetLiveIDs();
    std::erase_if(_IDList, [&](int id) {
        const bool passes = filter == AllSlots || filter == ToInt(GetEquipSlot(GetKey(id)));
        return !passes || (synthesis && GetGradeEx(id) >= ZodiacGradeEx::TopStep);
    });
    std::ranges::stable_sort(_IDList, {}, [](int id) {
        return std::tuple(!Player::CheckZodiacEquip(id), -GetGradeEx(id), GetEquipSlot(GetKey(id)), GetKey(id));
    });
}

void Zodiac::SetMaterialList(int mainID)
{
    _IDList.clear();
    if (GetGradeEx(mainID) >= ZodiacGradeEx::TopStep)
        return;
    std::ranges::copy_if(GetLiveIDs(), std::back_inserter(_IDList), [&](int id) { return IsMaterial(id, mainID); });
    std::ranges::stable_sort(_IDList, {}, GetKey);
    _IDList.insert(_IDList.begin(), mainID);
}

void Zodiac::AllSynthetic()
{
    std::vector<ZodiacSynthesis> merges;
    std::vector<int> raised;
    for (int step = 0; step < AllSynthesisSteps; ++step) {
        for (const auto& [kind, ids] : GroupSpares(step)) {
            for (std::size_t first = 0; first + MergeSize <= ids.size(); first += MergeSize) {
                const ZodiacSynthesis merge{
                    ._Main = ids[first], ._Grade = step + 1, ._Sub1 = ids[first + 1], ._Sub2 = ids[first + 2]};
                AddGradeEx(merge._Main, 1, false);
                RemoveData(merge._Sub1, false);
                RemoveData(merge._Sub2, false);
                merges.push_back(merge);
                if (std::ranges::find(raised, merge._Main) == raised.end())
                    raised.push_back(merge._Main);
            }
        }
    }

    if (merges.empty()) {
        Notice::ToastKey("Synthetic_Zodiac06");
        return;
    }
    NetworkMgr::UpgradeZodiac(merges);
    ShowRaised(std::move(raised));
}

void Zodiac::ShowRaised(std::vector<int> ids)
{
    std::erase_if(ids, [](int id) { return !IsLive(id); }); // Raised by one pass and used up by the next.
    std::ranges::stable_sort(ids, std::greater{}, GetGradeEx);
    ids.resize(std::min(ids.size(), MaxResultsShown));

    std::vector<Resource> results;
    results.reserve(ids.size());
    for (int id : ids)
        results.emplace_back(DataType::Zodiac, GetKey(id), GetGradeEx(id));
    Notice::Reward(results);
}

void Zodiac::CheckUpgradable()
{
    _Upgradeable = false;
    for (int step = 0; step < AllSynthesisSteps; ++step)
        for (const auto& [kind, ids] : GroupSpares(step))
            _Upgradeable = _Upgradeable || ids.size() >= MergeSize;
}

bool Zodiac::IsSpare(int id)
{
    return GetEnchant(id) == 0 && !Player::CheckZodiacEquip(id);
}

bool Zodiac::IsMaterial(int id, int mainID)
{
    if (id == mainID || !IsSpare(id))
        return false;
    const int step = GetGradeEx(mainID);
    for (const SlotWideSteps& steps : SlotWide)
        if (step >= steps._First && step <= steps._Last)
            return GetGradeEx(id) == steps._First && GetEquipSlot(GetKey(id)) == GetEquipSlot(GetKey(mainID));
    return GetGradeEx(id) == step && GetKey(id) == GetKey(mainID);
}

KeyedRows<int, std::vector<int>> Zodiac::GroupSpares(int step)
{
    KeyedRows<int, std::vector<int>> spares("Zodiac spares");
    for (int id : GetLiveIDs())
        if (GetGradeEx(id) == step && IsSpare(id))
            spares.GetOrAdd(GetKey(id)).push_back(id);
    return spares;
}

} // namespace wl
