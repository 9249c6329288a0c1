/// The collection book: six tabs of all that can be owned or caught, each entry with a reward that is paid once.
#pragma once

#include "model/core/Resource.h"

namespace wl {

enum class BookTab { FishingRod, Artifact, Fish, Zodiac, Skill, Guardian };

struct BookEntry {
    /// A `BookState`.
    int GetState() const;
    /// Pays the reward if it waits, and gives what was granted.
    std::vector<Resource> Claim() const;

    bool IsFish() const { return !_Fish.empty(); }

    Resource _Thing;     ///< Of a zodiac entry, the amount is the grade step.
    std::string _Fish{}; ///< The species, in place of a thing.
};

struct CollectBook {
    /// Fish and zodiac entries whose rewards wait come first.
    static std::vector<BookEntry> GetEntries(BookTab tab);
    static bool IsLocked(BookTab tab);
    /// What opens a locked tab, in words.
    static std::string GetLockText(BookTab tab);
    /// Whether the tab has its red dot.
    static bool GetRewardable(BookTab tab);
};

} // namespace wl
