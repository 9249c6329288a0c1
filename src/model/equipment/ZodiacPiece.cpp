/*
 * Applies the player's actions to one piece, holding nothing but its id. Each question is answered
 * from the present data in `Zodiac`, so a change shows at once through the same object. Wearing
 * and resetting end with `Player::SetZodiacGradeStat`, which has to follow the change of slot or
 * step.
 */
#include "model/equipment/ZodiacPiece.h"

#include "model/core/Cost.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/equipment/BuyEnchant.h"
#include "model/equipment/UpgradeTables.h"
#include "model/equipment/Zodiac.h"

#include <cmath>

namespace wl {

int ZodiacPiece::GetKind() const
{
    return Zodiac::GetKey(_ID);
}

int ZodiacPiece::GetGradeEx() const
{
    return Zodiac::GetGradeEx(_ID);
}

int ZodiacPiece::GetEnchant() const
{
    return Zodiac::GetEnchant(_ID);
}

bool ZodiacPiece::IsMaxEnchant() const
{
    return GetEnchant() >= ZodiacGradeEx::GetMaxEnchant(GetGradeEx());
}

bool ZodiacPiece::Enchant(const Resource& cost, Action onEnchanted) const
{
    // The id is copied into the callback, which therefore does not need this object to outlive the
    // purchase. `onEnchanted` is called untested, so it must not be empty.
    return BuyEnchant(IsMaxEnchant(), cost, [id = _ID, onEnchanted = std::move(onEnchanted)] {
        Zodiac::AddEnchant(id, 1);
        onEnchanted();
    });
}

bool ZodiacPiece::IsEquipped() const
{
    return Player::CheckZodiacEquip(_ID);
}

void ZodiacPiece::ToggleEquip() const
{
    // Read before the slot changes, as the answer would be the opposite afterwards.
    const bool putsOn = !IsEquipped();
    if (putsOn)
        CounterFacts::Report(Stat::Equip_Zodiac, 1);
    Player::SetZodiacSlot(ToInt(Zodiac::GetEquipSlot(GetKind())), putsOn ? _ID : 0);
    Player::SetZodiacGradeStat();
}

bool ZodiacPiece::CanReset(ZodiacReset reset) const
{
    return (reset == ZodiacReset::Level ? GetEnchant() : ZodiacGradeEx::GetStar(GetGradeEx())) > 0;
}

int ZodiacPiece::GetReset() const
{
    return ZodiacGradeEx::GetReset(GetGradeEx());
}

std::vector<Resource> ZodiacPiece::GetReturns(ZodiacReset reset) const
{
    const bool lowers = reset == ZodiacReset::Grade;
    // A grade reset at step 7 with 2 stars comes back at step 5.
    const int step = GetGradeEx() - (lowers ? ZodiacGradeEx::GetStar(GetGradeEx()) : 0);
    std::vector<Resource> returns;
    returns.emplace_back(DataType::Zodiac, GetKind(), step);
    if (lowers)
        returns.emplace_back(DataType::Zodiac, Zodiac::GetGenericKey(Zodiac::GetEquipSlot(GetKind())), step);
    // A grade reset leaves out an empty refund, while a level reset lists it even at 0.
    if (const double refund = UpgradeZodiac::GetRefund(GetEnchant()); refund > 0 || !lowers)
        returns.emplace_back(DataType::Item, Item::ZodiacMaterial, std::floor(refund));
    return returns;
}

std::optional<std::vector<Resource>> ZodiacPiece::Reset(ZodiacReset reset) const
{
    // Taken before the loop, because `SetData` lowers the step on which this number depends.
    const int genericCnt = GetReset();
    const Resource cost = Cost::GetCost(Cost::ZodiacReset);
    // The room is asked of a level reset too, though that adds no piece.
    if (!Zodiac::CheckDataCnt(genericCnt) || !cost.Check(true))
        return std::nullopt;
    cost.Use();

    std::vector<Resource> granted;
    // The rows are worked out once, from the old step and enchant, before the first of them is
    // applied.
    for (const Resource& row : GetReturns(reset)) {
        const bool isPiece = row.GetDataType() == DataType::Zodiac;
        // The piece itself keeps its id and is rewritten in place, with its enchant at 0.
        if (isPiece && !Zodiac::IsGeneric(row.GetDataKey())) {
            Zodiac::SetData(_ID, row.GetDataKey(), static_cast<int>(row.GetDataValue()), 0, true);
            granted.push_back(row);
            continue;
        }
        // The generic row's amount is its step and not a number of pieces, so it is received once
        // for each piece: three times for a count of 3. The refund is received once.
        for (int left = isPiece ? genericCnt : 1; left > 0; --left)
            Append(granted, row.Receive());
    }
    Player::SetZodiacGradeStat();
    return granted;
}

} // namespace wl
