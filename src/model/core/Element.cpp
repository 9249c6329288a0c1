/*
 * Holds the element table and the player's balance of each element, and sends a balance to the
 * server whenever it is earned or spent. `Reset` gives every element of the table a balance of
 * zero, so the table has to be loaded before it, and saved balances after it. `Clear` empties the
 * table alone and leaves the balances.
 */
#include "model/core/Element.h"

#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <algorithm>

namespace wl {

namespace {

struct Row {
    std::string _Texture;
    // The three texts are keys that the getters resolve through `CSVMgr` on each call.
    std::string _Name;
    std::string _Desc;
    std::string _NotEnough;
    double _Max;
    int _Attribute;
    std::vector<Resource> _Recipe;
};

KeyedRows<int, Row> rows("Element");
KeyedRows<int, double> balances("Element");

WireRow BuildRow(int key)
{
    return {{"ElementKey", key}, {"ElementValue", balances.At(key)}};
}

const ServerTable server({
    ._Name = "T_Element",
    ._Keys = {"ElementKey"},
    ._Load = [](const WireRow& row) { Element::SetValue(row.Int("ElementKey"), row.Double("ElementValue")); },
    ._Rows = [] { return BuildRows(balances.Keys(), BuildRow); },
});

std::vector<Resource> ReadRecipe(const CsvRow& row)
{
    constexpr int firstColumn = 7;
    constexpr int ingredientCnt = 6;
    constexpr int cellsEach = 3;
    std::vector<Resource> recipe;
    for (int i = 0; i < ingredientCnt; ++i) {
        // Ingredients start at columns 7, 10, 13, 16, 19 and 22. Those of type `None` are skipped,
        // so a recipe may be shorter than six, or empty.
        const int column = firstColumn + i * cellsEach;
        if (row.Get<DataType>(column) != DataType::None)
            recipe.push_back(ReadResource(row, column));
    }
    return recipe;
}

} // namespace

void Element::Clear()
{
    rows.Clear();
}

void Element::ADD(const CsvRow& row)
{
    constexpr int maxColumn = 5;
    // `AddValue` clamps between 0 and the cap, and `std::clamp` is undefined when the upper bound
    // is below the lower.
    if (row.Double(maxColumn) < 0)
        row.Refuse(maxColumn, "a cap cannot be negative");
    rows.Add(row.Int(0), {._Texture = row.Text(1),
                          ._Name = row.Text(2),
                          ._Desc = row.Text(3),
                          ._NotEnough = row.Text(4),
                          ._Max = row.Double(maxColumn),
                          ._Attribute = row.Int(6),
                          ._Recipe = ReadRecipe(row)});
}

void Element::Reset()
{
    balances.Clear();
    for (int key : rows.Keys())
        balances.Add(key, 0);
}

const Picture* Element::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Element", rows.At(key)._Texture);
}

std::string Element::GetName(int key)
{
    return CSVMgr::GetString(rows.At(key)._Name);
}

std::string Element::GetDesc(int key)
{
    return CSVMgr::GetString(rows.At(key)._Desc);
}

std::string Element::GetNotEnough(int key)
{
    return CSVMgr::GetString(rows.At(key)._NotEnough);
}

double Element::GetMax(int key)
{
    return rows.At(key)._Max;
}

int Element::GetAttribute(int key)
{
    return rows.At(key)._Attribute;
}

std::vector<Resource> Element::GetResource()
{
    std::vector<Resource> elements;
    for (int key : rows.Keys())
        elements.emplace_back(DataType::Element, key);
    return elements;
}

std::vector<Resource> Element::GetResource(int key)
{
    return rows.At(key)._Recipe;
}

double Element::GetValue(int key)
{
    return balances.At(key);
}

void Element::SetValue(int key, double value)
{
    balances.At(key) = value;
}

void Element::AddValue(int key, double value)
{
    // What goes over the cap is lost: with a cap of 100, a balance of 90 and 20 more, the result
    // is 100. The balance is set before the send because `BuildRow` reads it back.
    SetValue(key, std::clamp(GetValue(key) + value, 0.0, GetMax(key)));
    server.Upsert(BuildRow(key));
}

void Element::UseValue(int key, double value)
{
    // Unlike `AddValue` this does not clamp, so the caller's test is what keeps the balance from
    // going below zero.
    balances.At(key) -= value;
    server.Upsert(BuildRow(key));
}

bool Element::CheckEnable(int key, double value)
{
    // Reaching the cap exactly is allowed: at 90 of 100, 10 more fits and 11 does not.
    return GetMax(key) >= GetValue(key) + value;
}

} // namespace wl
