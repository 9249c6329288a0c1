/// The operations of Equipment, for the source of a table that derives from it.
#pragma once

#include "model/core/Config.h"
#include "model/core/ResourceMgr.h"
#include "model/equipment/Equipment.h"
#include "model/equipment/Inventory.inl"
#include "model/equipment/UpgradeTables.h"
#include "model/online/CSVMgr.h"

namespace wl {

template <class Table>
void Equipment<Table>::Clear()
{
    Table::_CSV.Clear();
}

template <class Table>
int Equipment<Table>::GetCnt()
{
    return static_cast<int>(std::ranges::count_if(Table::_CSV.Keys(), [](int key) { return key >= Table::FirstKey; }));
}

template <class Table>
std::string Equipment<Table>::GetName(int key)
{
    return CSVMgr::GetString(Table::_CSV.At(key)._Name);
}

template <class Table>
std::string Equipment<Table>::GetDesc(int key)
{
    return CSVMgr::GetString(Table::_CSV.At(key)._Desc);
}

template <class Table>
const Picture* Equipment<Table>::GetTexture(int key)
{
    return ResourceMgr::GetTexture(Table::Name, Table::_CSV.At(key)._Texture);
}

template <class Table>
int Equipment<Table>::GetUpgradeLimit(int key)
{
    return Table::_CSV.At(key)._UpgradeLimit;
}

template <class Table>
int Equipment<Table>::GetUpgradeCostMultiple(int key)
{
    return Table::_CSV.At(key)._UpgradeCost_Multiple;
}

template <class Table>
bool Equipment<Table>::IsMaxEnchant(int key)
{
    return Table::GetEnchant(key) >= GetUpgradeLimit(key);
}

template <class Table>
Resource Equipment<Table>::GetEnchantCost(int key)
{
    return Table::Prices::GetDiscountedCost(Table::GetEnchant(key), GetUpgradeCostMultiple(key));
}

template <class Table>
bool Equipment<Table>::HasPromotion(int key)
{
    return key >= Table::FirstKey && Table::_CSV.Contains(GetPromotionKey(key));
}

template <class Table>
int Equipment<Table>::GetPromotionKey(int key)
{
    return key + Table::PromotionStep;
}

template <class Table>
int Equipment<Table>::GetPromotionValue()
{
    const int copies = Config::GetValue(std::string("Promotion_") + Table::Name, 0);
    if (copies < 1)
        throw Error("a promotion in table {} must take at least one copy", Table::Name);
    return copies;
}

template <class Table>
int Equipment<Table>::GetPromotionCnt(int key)
{
    return HasPromotion(key) ? Table::GetValue(key) / GetPromotionValue() : 0;
}

template <class Table>
int Equipment<Table>::PreviewLevel(int key, int add)
{
    return Table::GetEnchant(key) + (IsMaxEnchant(key) ? 0 : add);
}

} // namespace wl
