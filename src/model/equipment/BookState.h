/// Where an entry of the collection book stands. The numbers are those of the server's rows, and they only rise.
#pragma once

#include <algorithm>
#include <vector>

namespace wl {

struct BookState {
    static constexpr int Missing = 0;
    static constexpr int Collected = 1; ///< And its reward waits.
    static constexpr int Claimed = 2;
};

/// The book's order: waiting rewards, then claimed entries, then missing ones, each group as it was given.
template <class Entry, class StateOf>
std::vector<Entry> InBookOrder(std::vector<Entry> entries, StateOf stateOf)
{
    std::ranges::stable_sort(entries, {}, [&](const Entry& entry) {
        const int state = stateOf(entry);
        return std::pair(state == BookState::Missing, state);
    });
    return entries;
}

} // namespace wl
