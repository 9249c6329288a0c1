/// The operations of Wardrobe, for the source of a table that derives from it.
#pragma once

#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Wardrobe.h"
#include "model/online/CSVMgr.h"

#include <algorithm>
#include <cmath>

namespace wl {

template <class Table>
const ServerTable Wardrobe<Table>::_Server({
    ._Name = std::string("T_") + Table::Name,
    ._Keys = {Column("Key")},
    ._Load = [](const WireRow& row) { SetData(row.Int(Column("Key")), row.Double(Column("Value"))); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

template <class Table>
std::string Wardrobe<Table>::Column(const char* suffix)
{
    return std::string(Table::Name) + suffix;
}

template <class Table>
WireRow Wardrobe<Table>::BuildRow(int key)
{
    return {{Column("Key"), key}, {Column("Value"), GetValue(key)}};
}

template <class Table>
void Wardrobe<Table>::Clear()
{
    Table::_CSV.Clear();
}

template <class Table>
int Wardrobe<Table>::GetCnt()
{
    return Table::_CSV.Size();
}

template <class Table>
std::string Wardrobe<Table>::GetName(int key)
{
    return CSVMgr::GetString(Table::_CSV.At(key)._Name);
}

template <class Table>
std::string Wardrobe<Table>::GetDesc(int key)
{
    return CSVMgr::GetString(Table::_CSV.At(key)._Desc);
}

template <class Table>
const Picture* Wardrobe<Table>::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Skin", Table::_CSV.At(key)._Texture);
}

template <class Table>
const std::string& Wardrobe<Table>::GetPrefab(int key)
{
    return Table::_CSV.At(key)._Prefab;
}

template <class Table>
int Wardrobe<Table>::GetType(int key)
{
    return Table::_CSV.At(key)._Type;
}

template <class Table>
void Wardrobe<Table>::Reset()
{
    _Data.Clear();
    for (int key : Table::_CSV.Keys())
        _Data.Add(key);
}

template <class Table>
double Wardrobe<Table>::GetActive(int key)
{
    switch (GetType(key)) {
    case Permanent: return GetValue(key);
    case Timed: return GetValue(key) > SystemMgr::GetTimestamp() ? 1 : 0;
    default: return 0;
    }
}

template <class Table>
bool Wardrobe<Table>::IsExpired(int key)
{
    return GetType(key) > Permanent && GetValue(key) < SystemMgr::GetTimestamp();
}

template <class Table>
void Wardrobe<Table>::AddValue(int key, double value)
{
    double& stored = _Data.At(key);
    if (GetType(key) == Timed)
        stored = std::max(stored, SystemMgr::GetTimestamp()) + value;
    else if (GetType(key) == Permanent)
        stored = std::trunc(value);
    _Server.Upsert(BuildRow(key));
}

template <class Table>
std::vector<int> Wardrobe<Table>::GetList()
{
    std::vector<int> keys = _Data.Keys();
    const auto others = std::stable_partition(keys.begin(), keys.end(), [](int key) {
        return GetValue(key) > (GetType(key) == Permanent ? 0 : SystemMgr::GetTimestamp());
    });
    std::reverse(others, keys.end());
    return keys;
}

} // namespace wl
