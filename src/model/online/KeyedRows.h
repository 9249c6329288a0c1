// The rows of a table, or the player's state for them: found by key and walked in the order they were added, which is
// file order. A missing key or a bad index throws an error that names the table. References stay valid while rows are
// added.
#pragma once

#include "base/Enum.h"
#include "base/Log.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wl {

/// A key as an error shows it: a number, a text, an enumerator or a pair of those.
template <class Key>
std::string KeyText(const Key& key)
{
    if constexpr (std::is_enum_v<Key>)
        return std::string(NameOf(key));
    else if constexpr (std::is_arithmetic_v<Key>)
        return std::to_string(key);
    else if constexpr (std::is_convertible_v<Key, std::string>)
        return key;
    else
        return KeyText(key.first) + "," + KeyText(key.second);
}

template <class Key, class Row>
class KeyedRows {
    template <class Owner>
    class Iterator {
    public:
        Iterator(Owner& owner, int index) : _Owner(&owner), _Index(index) {}
        auto& operator*() const
        {
            if constexpr (std::is_const_v<Owner>)
                return std::as_const(*_Owner->_Entries[_Index]);
            else
                return *_Owner->_Entries[_Index];
        }
        void operator++() { ++_Index; }
        bool operator!=(const Iterator& other) const { return _Index != other._Index; }

    private:
        Owner* _Owner;
        int _Index;
    };

public:
    explicit KeyedRows(std::string_view table) : _Table(table) {}
    KeyedRows(const KeyedRows&) = delete;
    KeyedRows& operator=(const KeyedRows&) = delete;
    KeyedRows(KeyedRows&&) noexcept = default;
    KeyedRows& operator=(KeyedRows&&) noexcept = default;

    /// Appends a row; a key that is already there is an error.
    Row& Add(const Key& key, Row row = {})
    {
        if (Contains(key))
            throw Error("table {} has the key {} twice", _Table, KeyText(key));
        const auto entry = _Rows.emplace(key, std::move(row)).first;
        _Keys.push_back(key);
        _Entries.push_back(entry);
        return entry->second;
    }

    /// The row of the key, appended with its defaults when it is new.
    Row& GetOrAdd(const Key& key) { return Contains(key) ? At(key) : Add(key); }

    void Remove(const Key& key)
    {
        const auto found = _Rows.find(key);
        if (found == _Rows.end())
            return;
        std::erase(_Keys, key);
        std::erase(_Entries, found);
        _Rows.erase(found);
    }

    void Clear()
    {
        _Keys.clear();
        _Entries.clear();
        _Rows.clear();
    }

    /// For a table that is listed in the order of its keys, whatever the order of its file.
    void SortByKey()
    {
        _Keys.clear();
        for (const auto& [key, row] : _Rows)
            _Keys.push_back(key);
        Relink();
    }

    bool Contains(const Key& key) const { return _Rows.contains(key); }
    int Size() const { return static_cast<int>(_Keys.size()); }
    bool IsEmpty() const { return _Keys.empty(); }
    const std::vector<Key>& Keys() const { return _Keys; }

    /// Null when the key has no row.
    const Row* Find(const Key& key) const
    {
        const auto found = _Rows.find(key);
        return found == _Rows.end() ? nullptr : &found->second;
    }
    Row* Find(const Key& key) { return const_cast<Row*>(std::as_const(*this).Find(key)); }

    const Row& At(const Key& key) const
    {
        if (const Row* row = Find(key))
            return *row;
        throw Error("table {} has no key {}", _Table, KeyText(key));
    }
    Row& At(const Key& key) { return const_cast<Row&>(std::as_const(*this).At(key)); }

    /// By position, from 0.
    const Key& KeyAt(int index) const { return EntryAt(index)->first; }
    const Row& RowAt(int index) const { return std::as_const(*EntryAt(index)).second; }
    Row& RowAt(int index) { return EntryAt(index)->second; }

    /// `for (const auto& [key, row] : _CSV)`
    auto begin() { return Iterator<KeyedRows>(*this, 0); }
    auto end() { return Iterator<KeyedRows>(*this, Size()); }
    auto begin() const { return Iterator<const KeyedRows>(*this, 0); }
    auto end() const { return Iterator<const KeyedRows>(*this, Size()); }

private:
    typename std::map<Key, Row>::iterator EntryAt(int index) const
    {
        if (index < 0 || index >= Size())
            throw Error("table {} has no row at position {}", _Table, index);
        return _Entries[index];
    }

    void Relink()
    {
        _Entries.clear();
        _Entries.reserve(_Keys.size());
        for (const Key& key : _Keys)
            _Entries.push_back(_Rows.find(key));
    }

    std::string _Table;
    std::vector<Key> _Keys;
    std::map<Key, Row> _Rows;
    /// The rows of _Keys, in its order, so that a walk finds each without a search.
    std::vector<typename std::map<Key, Row>::iterator> _Entries;
};

} // namespace wl
