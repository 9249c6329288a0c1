/// The entries of a table that wait for the player: those that can be merged, crafted or claimed.
#pragma once

#include <set>

namespace wl {

template <class Key>
class RedDotList {
public:
    void Set(const Key& key, bool lit)
    {
        if (lit)
            _Keys.insert(key);
        else
            _Keys.erase(key);
    }

    void Clear() { _Keys.clear(); }
    bool Contains(const Key& key) const { return _Keys.contains(key); }
    bool Any() const { return !_Keys.empty(); }

private:
    std::set<Key> _Keys;
};

} // namespace wl
