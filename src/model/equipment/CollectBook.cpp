/*
 * Lists the entries of each tab, works out the state of an entry and pays its reward once. An
 * entry holds only a thing or a species name; its state is read afresh from the table that owns it
 * at each call. Claiming pays while that state is Collected and then writes Claimed back to the
 * same table, which stops a second payment. Rods, artifacts, skills and guardians share one pair
 * of marks and go through one dispatcher, while fish and zodiac entries have states of their own
 * and are branched off before it.
 */
#include "model/equipment/CollectBook.h"

#include "base/Log.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/StageLock.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/Tier.h"
#include "model/online/CSVMgr.h"

namespace wl {
namespace {

constexpr double DiaPerEntry = 100;

/// Calls `visit` with an object of the table, through which its static operations are reached.
template <class Visit>
auto WithInventory(const Resource& thing, Visit visit)
{
    // Fish and zodiac entries must be handled before coming here, since their types end in the
    // throw. The `auto` return type also needs `visit` to return the same type for each table.
    switch (thing.GetDataType()) {
    case DataType::FishingRod: return visit(FishingRod{});
    case DataType::Artifact: return visit(Artifact{});
    case DataType::CatSkill: return visit(CatSkill{});
    case DataType::Guardian: return visit(Guardian{});
    default: throw Error("the book has no {}", NameOf(thing.GetDataType()));
    }
}

template <class Table>
std::vector<BookEntry> ListInKeyOrder(DataType dataType)
{
    std::vector<BookEntry> entries;
    entries.reserve(Table::GetCnt());
    // Keys are consecutive from the table's first key: with FirstKey 1 and a count of 3 the
    // entries are 1, 2 and 3.
    for (int num = 0; num < Table::GetCnt(); ++num)
        entries.push_back({{dataType, Table::FirstKey + num}});
    return entries;
}

} // namespace

int BookEntry::GetState() const
{
    // This test comes first because a fish entry carries a default thing, which names no table to
    // ask.
    if (IsFish())
        return Collect::GetValue(_Fish);
    const int key = _Thing.GetDataKey();
    if (_Thing.GetDataType() == DataType::Zodiac)
        return Zodiac::GetReward(key, static_cast<int>(_Thing.GetDataValue()));
    return WithInventory(_Thing, [key](auto table) {
        // A key without its get mark is Missing whatever its receive mark says. With the get mark
        // set, a receive mark of 0 gives Collected and any other value gives Claimed.
        if (!table.GetGet(key))
            return BookState::Missing;
        return table.GetReceive(key) == 0 ? BookState::Collected : BookState::Claimed;
    });
}

std::vector<Resource> BookEntry::Claim() const
{
    // A missing entry and one already claimed both end here with an empty list, so calling twice
    // pays once.
    if (GetState() != BookState::Collected)
        return {};
    CounterFacts::Report(Stat::Collect_Check, 1);
    const Resource reward = IsFish() ? Collect::GetReward(_Fish) : Resource(DataType::Item, Item::Dia, DiaPerEntry);
    std::vector<Resource> granted = reward.Receive();

    const int key = _Thing.GetDataKey();
    if (IsFish())
        Collect::SetValue(_Fish, BookState::Claimed, true);
    else if (_Thing.GetDataType() == DataType::Zodiac)
        Zodiac::SetReward(key, static_cast<int>(_Thing.GetDataValue()), BookState::Claimed, true);
    else
        WithInventory(_Thing, [key](auto table) { table.SetReceive(key); });
    return granted;
}

std::vector<BookEntry> CollectBook::GetEntries(BookTab tab)
{
    std::vector<BookEntry> entries;
    switch (tab) {
    case BookTab::FishingRod: return ListInKeyOrder<FishingRod>(DataType::FishingRod);
    case BookTab::Artifact: return ListInKeyOrder<Artifact>(DataType::Artifact);
    case BookTab::Guardian: return ListInKeyOrder<Guardian>(DataType::Guardian);
    case BookTab::Fish:
        for (const std::string& species : Collect::GetSortFishList())
            entries.push_back({{}, species});
        break;
    case BookTab::Zodiac:
        // The step travels as the amount of the resource, a double, and is cast back to int when
        // the state is read or written.
        for (const auto& [kind, step] : Zodiac::GetSortZodiacList())
            entries.push_back({{DataType::Zodiac, kind, double(step)}});
        break;
    case BookTab::Skill:
        // Skill keys are looked up by position instead of counted up from a first key, so the
        // shared listing does not serve here.
        for (int num = 0; num < CatSkill::GetCnt(); ++num)
            entries.push_back({{DataType::CatSkill, CatSkill::GetKey(num)}});
        break;
    }
    return entries;
}

bool CollectBook::IsLocked(BookTab tab)
{
    switch (tab) {
    case BookTab::Zodiac: return ZodiacLock.IsLocked();
    case BookTab::Skill: return Player::GetCatSkillExtend(0) == 0;
    case BookTab::Guardian: return !Guardian::GetUnlock();
    default: return false;
    }
}

std::string CollectBook::GetLockText(BookTab tab)
{
    // The text is built whether or not the tab is locked now; ask IsLocked to learn that.
    switch (tab) {
    case BookTab::Zodiac: return ZodiacLock.Describe();
    case BookTab::Skill: return CSVMgr::GetString("Open_Contents06", Config::GetValue("Unlock_CatSkillSlot"));
    case BookTab::Guardian:
        return CSVMgr::GetString("Open_Contents07", Tier::GetName(Config::GetValue("Unlock_Guardian")));
    default: return {};
    }
}

bool CollectBook::GetRewardable(BookTab tab)
{
    switch (tab) {
    case BookTab::FishingRod: return FishingRod::GetRewardable();
    case BookTab::Artifact: return Artifact::GetRewardable();
    case BookTab::Fish: return Collect::GetRewardable();
    case BookTab::Zodiac: return Zodiac::GetRewardable();
    // The lock is asked first, so a locked skill or guardian tab shows no dot even when its table
    // has a reward waiting.
    case BookTab::Skill: return !IsLocked(tab) && CatSkill::GetRewardable();
    case BookTab::Guardian: return !IsLocked(tab) && Guardian::GetRewardable();
    }
    // Reached only by a value that is no named tab, as each named one returns above.
    return false;
}

} // namespace wl
