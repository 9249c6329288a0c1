// The rows of a table that are grouped by a key and numbered from 0 within their group, in file order: the stages of a
// chapter, the steps of a dialogue. The rows of a group need not be neighbours in the file.
#pragma once

#include "model/online/KeyedRows.h"

namespace wl {

template <class Row, class Key = int>
class GroupedRows {
public:
    explicit GroupedRows(std::string_view table) : _Table(table), _Groups(table) {}

    void Clear() { _Groups.Clear(); }
    void Add(const Key& key, Row row) { _Groups.GetOrAdd(key).push_back(std::move(row)); }

    const std::vector<Key>& Keys() const { return _Groups.Keys(); }
    const std::vector<Row>& Group(const Key& key) const { return _Groups.At(key); }
    int Size(const Key& key) const { return static_cast<int>(_Groups.At(key).size()); }

    const Row& At(const Key& key, int index) const
    {
        if (index < 0 || index >= Size(key))
            throw Error("table {} has no row {} under the key {}", _Table, index, KeyText(key));
        return _Groups.At(key)[index];
    }
    Row& At(const Key& key, int index) { return const_cast<Row&>(std::as_const(*this).At(key, index)); }

private:
    std::string _Table;
    KeyedRows<Key, std::vector<Row>> _Groups;
};

} // namespace wl
