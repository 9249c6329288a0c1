/*
 * Gives rods, artifacts and guardians one interface by sending each question to the static
 * functions of the table that the entry's type names. An entry is only a type and a key, so copies
 * are cheap and levels and copy counts are read from the tables at each call. Promotion takes
 * copies from one entry and adds them to another of the same type. Equipping goes through Player,
 * where artifacts need a free slot in the active preset and the other two have a single slot.
 */
#include "model/equipment/EquipmentEntry.h"

#include "base/Log.h"
#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/BuyEnchant.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Rarity.h"
#include "model/online/WebSocketMgr.h"

namespace wl {
namespace {

constexpr int OnlySlot = 0;

/// Calls `visit` with an object of the table, through which its static operations are reached.
template <class Visit>
auto WithTable(DataType dataType, Visit visit)
{
    // A default-constructed entry has type None and throws here. The switches further down that
    // name only rods and artifacts treat whatever is left as a guardian.
    switch (dataType) {
    case DataType::FishingRod: return visit(FishingRod{});
    case DataType::Artifact: return visit(Artifact{});
    case DataType::Guardian: return visit(Guardian{});
    default: throw Error("{} is no kind of equipment", NameOf(dataType));
    }
}

template <class ValueOf>
EquipmentEntry::Bonus MakeBonus(Stat stat, int key, ValueOf (*valueOf)(int, int), std::string_view nameKey = {})
{
    // The value function is asked with 0 and then 1 levels of preview. A rod with base 10, 2 per
    // level and enchant 3 gives 16 now and 18 next; at the enchant limit the preview adds nothing
    // and both are equal.
    return {std::string(nameKey.empty() ? NameOf(stat) : nameKey), stat, double(valueOf(key, 0)),
            double(valueOf(key, 1))};
}

/// A guardian raises attack and health alike, so its bonus has a name of its own.
EquipmentEntry::Bonus MakeGuardianBonus(int key, double (*valueOf)(int, int))
{
    return MakeBonus(Stat::atk_inc, key, valueOf, "atk_hp_inc");
}

} // namespace

std::string EquipmentEntry::GetName() const
{
    return WithTable(_DataType, [&](auto table) { return table.GetName(_Key); });
}

int EquipmentEntry::GetGrade() const
{
    return Rarity::GradeOf(GetResource());
}

std::string EquipmentEntry::GetGradeName() const
{
    return Rarity::Describe(GetResource());
}

EquipmentEntry::Bonus EquipmentEntry::GetEquipBonus() const
{
    switch (_DataType) {
    case DataType::FishingRod: return MakeBonus(Stat::atk_per, _Key, FishingRod::GetAtkPer);
    case DataType::Artifact: return MakeBonus(Artifact::GetStatType(_Key), _Key, Artifact::GetStatValue);
    default: return MakeGuardianBonus(_Key, Guardian::GetStatUpValue);
    }
}

EquipmentEntry::Bonus EquipmentEntry::GetTakeBonus() const
{
    switch (_DataType) {
    // The rod's function name also stands for a total over all owned rods, which takes no
    // arguments; the parameter type of MakeBonus picks the version for a single key.
    case DataType::FishingRod: return MakeBonus<double>(Stat::atk_per, _Key, FishingRod::GetTakeAtkPerValue);
    case DataType::Artifact:
        return MakeBonus<double>(Artifact::GetTakeStatType(_Key), _Key, Artifact::GetTakeStatValue);
    default: return MakeGuardianBonus(_Key, Guardian::GetTakeUpValue);
    }
}

int EquipmentEntry::GetEnchant() const
{
    return WithTable(_DataType, [&](auto table) { return table.GetEnchant(_Key); });
}

bool EquipmentEntry::IsMaxEnchant() const
{
    return WithTable(_DataType, [&](auto table) { return table.IsMaxEnchant(_Key); });
}

Resource EquipmentEntry::GetEnchantCost() const
{
    return WithTable(_DataType, [&](auto table) { return table.GetEnchantCost(_Key); });
}

bool EquipmentEntry::Enchant(const Resource& cost, Action onEnchanted) const
{
    // The entry is captured by value, so the callback does not need this object to be alive still.
    // The level is added before `onEnchanted` runs, which lets the caller redraw with the new
    // state.
    return BuyEnchant(IsMaxEnchant(), cost, [entry = *this, onEnchanted = std::move(onEnchanted)] {
        WithTable(entry._DataType, [&](auto table) { table.AddEnchant(entry._Key, 1); });
        onEnchanted();
    });
}

int EquipmentEntry::GetCopies() const
{
    return WithTable(_DataType, [&](auto table) { return table.GetValue(_Key); });
}

int EquipmentEntry::GetPromotionValue() const
{
    return WithTable(_DataType, [](auto table) { return table.GetPromotionValue(); });
}

bool EquipmentEntry::GetUpgradable() const
{
    return WithTable(_DataType, [&](auto table) { return table.GetUpgradable(_Key); });
}

std::optional<EquipmentEntry> EquipmentEntry::GetPromoted() const
{
    return WithTable(_DataType, [&](auto table) {
        // HasPromotion guards the key lookup, so the key is asked for only when there is a better
        // entry.
        return table.HasPromotion(_Key) ? std::optional(EquipmentEntry(_DataType, table.GetPromotionKey(_Key)))
                                        : std::nullopt;
    });
}

bool EquipmentEntry::Promote(int count) const
{
    const std::optional<EquipmentEntry> promoted = GetPromoted();
    // A count below 1 is refused as well as one that is too high, so the arithmetic below never
    // works with zero or negative copies.
    const bool hasCopies = count >= 1 && count <= GetMaxUpgradeCnt();
    if (!promoted || !hasCopies) {
        // When both are wrong, a rod is told that it is the best, and the others that copies are missing.
        const bool isBest = !promoted && (hasCopies || _DataType == DataType::FishingRod);
        Notice::ToastKey(isBest ? "UI_inventory_msg_06" : "UI_inventory_msg_05");
        return false;
    }
    // This cannot take more than is held, because the highest count is the copies divided by the
    // price, rounded down. With 17 copies at 5 each, at most 3 merges pass; they take 15 and leave
    // 2.
    UseCopies(count * GetPromotionValue());
    promoted->AddCopies(count);
    promoted->AnnouncePromotion();
    CountPromotions(count);
    return true;
}

void EquipmentEntry::PromoteAll(DataType dataType)
{
    const int firstKey = WithTable(dataType, [](auto table) { return table.FirstKey; });
    // The loop ends at the first key that has nothing to merge into. Going upward matters: at 5
    // copies a merge and a step of one key, 25 copies of key 0 become 5 of key 1, which the next
    // round counts together with those already there. Going down would leave them unmerged.
    for (EquipmentEntry entry(dataType, firstKey); const auto promoted = entry.GetPromoted(); ++entry._Key) {
        const int count = entry.GetMaxUpgradeCnt();
        if (count < 1)
            continue;
        // `count` was fixed before any copies moved, so the same number serves for adding, taking
        // and reporting.
        promoted->AddCopies(count);
        promoted->AnnouncePromotion();
        entry.UseCopies(count * entry.GetPromotionValue());
        entry.CountPromotions(count);
    }
}

void EquipmentEntry::AddCopies(int count) const
{
    WithTable(_DataType, [&](auto table) { table.AddValue(_Key, count); });
}

void EquipmentEntry::UseCopies(int count) const
{
    WithTable(_DataType, [&](auto table) { table.UseValue(_Key, count); });
}

void EquipmentEntry::AnnouncePromotion() const
{
    if (_DataType == DataType::Guardian)
        return;
    // The type's name completes both the config key and the message key, so a change to that name
    // changes both lookups.
    const std::string kind(NameOf(_DataType));
    // The configured key itself is not announced, only those above it: with 11 configured, key 12
    // is the first. This is called on the promoted entry, and once for a batch whatever its count.
    if (_Key > Config::GetValue("Chatboard_" + kind))
        WebSocketMgr::Board("Upgrade_" + kind, Player::GetName(), {_Key, 0});
}

void EquipmentEntry::CountPromotions(int count) const
{
    if (_DataType == DataType::Guardian)
        return;
    // `count` is the number of merges, not of copies used: 3 merges that take 15 copies add 3 to
    // each counter.
    Accumulate::AddData(_DataType == DataType::FishingRod ? Stat::FishingRod_Upgrade : Stat::Artifact_Upgrade, count);
    CounterFacts::Report(Stat::Equip_Upgrade, count);
}

bool EquipmentEntry::IsEquipped() const
{
    switch (_DataType) {
    case DataType::FishingRod: return Player::GetFishingRod() == _Key;
    case DataType::Artifact: return Player::GetArtifactEquip(Player::GetArtifactTab(), _Key);
    default: return Player::CheckGuardian(_Key);
    }
}

std::optional<int> EquipmentEntry::Equip() const
{
    // An entry already worn is refused before any counter is reported, so repeated presses do not
    // count as equipping.
    if (IsEquipped()) {
        Notice::ToastKey("UI_inventory_msg_13");
        return std::nullopt;
    }
    if (_DataType == DataType::Artifact)
        return EquipArtifact();
    if (_DataType == DataType::FishingRod) {
        CounterFacts::Report(Stat::Equip_FishingRod, 1);
        Player::SetFishingRod(_Key, true);
    } else {
        Player::SetGuardian(OnlySlot, _Key, true);
    }
    return OnlySlot;
}

std::optional<int> EquipmentEntry::EquipArtifact() const
{
    // The preset is read once, so the search for a free slot and the placing concern the same one.
    const int preset = Player::GetArtifactTab();
    const int slot = Player::GetArtifactEmpty(preset);
    // A negative slot means that the preset is full. The artifact is then refused and does not
    // push out another, so the player has to free a slot first.
    if (slot < 0) {
        Notice::ToastKey("UI_inventory_msg_07");
        return std::nullopt;
    }
    CounterFacts::Report(Stat::Equip_Artifact, 1);
    Player::SetArtifactSlot(preset, slot, _Key);
    Player::SetArtifactStat();
    return slot;
}

} // namespace wl
