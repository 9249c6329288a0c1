/// The operations of Inventory, for the source of a table that derives from it.
#pragma once

#include "model/core/ChangeListener.h"
#include "model/core/Saturate.h"
#include "model/equipment/Inventory.h"

#include <algorithm>

namespace wl {

template <class Table>
void Inventory<Table>::Reset()
{
    _Data.Clear();
    _UpgradableList.Clear();
    _RewardableList.Clear();
    for (int key : Table::_CSV.Keys())
        _Data.Add(key);
}

template <class Table>
void Inventory<Table>::SetData(int key, int receive, int value, int enchant)
{
    Own(key) = {._Get = true, ._Receive = receive, ._Value = value, ._Enchant = enchant};
    CheckDots(key);
    Table::ReportLoaded();
}

template <class Table>
std::vector<int> Inventory<Table>::GetData()
{
    std::vector<int> owned;
    for (const auto& [key, data] : _Data)
        if (data._Get)
            owned.push_back(key);
    return owned;
}

template <class Table>
int Inventory<Table>::GetTotalEnchant()
{
    int total = 0;
    for (const auto& [key, data] : _Data)
        total += data._Enchant;
    return total;
}

template <class Table>
int Inventory<Table>::GetReceiveCnt()
{
    return static_cast<int>(std::ranges::count(_Data.Keys(), 1, GetReceive));
}

template <class Table>
void Inventory<Table>::AddValue(int key, int count)
{
    if (!GetGet(key))
        Table::CheckEquipChange(key);
    int& copies = Own(key)._Value;
    copies = SaturateToInt(static_cast<double>(copies) + count);
    Send(key);
    CheckDots(key);
}

template <class Table>
void Inventory<Table>::UseValue(int key, int count)
{
    _Data.At(key)._Value -= count;
    Send(key);
    CheckDots(key);
}

template <class Table>
void Inventory<Table>::AddEnchant(int key, int levels)
{
    _Data.At(key)._Enchant += levels;
    Send(key);
    Table::ReportEnchant(key, levels);
}

template <class Table>
void Inventory<Table>::SetReceive(int key)
{
    _Data.At(key)._Receive = 1;
    ChangeListener<std::string>::Listener("Guide");
    Send(key);
    CheckRewardable(key);
}

template <class Table>
void Inventory<Table>::CheckUpgradable(int key)
{
    _UpgradableList.Set(key, Table::IsUpgradable(key));
}

template <class Table>
void Inventory<Table>::CheckRewardable(int key)
{
    _RewardableList.Set(key, GetGet(key) && GetReceive(key) == 0);
}

template <class Table>
void Inventory<Table>::Send(int key)
{
    Table::_Server.Upsert(Table::BuildRow(key));
}

template <class Table>
std::vector<WireRow> Inventory<Table>::BuildOwnedRows()
{
    return BuildRows(GetData(), Table::BuildRow);
}

template <class Table>
typename Inventory<Table>::Data& Inventory<Table>::Own(int key)
{
    if (key < Table::FirstKey)
        throw Error("key {} of table {} cannot be owned", key, Table::Name);
    Data& data = _Data.At(key);
    data._Get = true;
    return data;
}

template <class Table>
void Inventory<Table>::CheckDots(int key)
{
    CheckUpgradable(key);
    CheckRewardable(key);
}

} // namespace wl
