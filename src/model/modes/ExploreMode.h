/// The seven side modes of the explore hub: what each costs and pays, and how far the player has come in it. A run's
/// ticket is paid only when it is cleared or swept.
#pragma once

#include "model/core/Cost.h"
#include "model/core/Item.h"
#include "model/stage/GameState.h"

#include <optional>

namespace wl {

/// The hub's tabs, which are also the values of `SystemMgr::GetSceneIDX`.
struct ExplorePage {
    enum : int { Lake, Planet, Hunt, Collect, Sanctuary, Battle, Mine, Count };
};

struct ExploreMode {
    static const ExploreMode& Get(int page);
    /// The mode whose stages are those of a chapter. Throws for the battle's chapters, which change by the day.
    static const ExploreMode& OfChapter(int chapter);
    /// Counts finished runs for missions and events.
    static void ReportPlay(int runs);

    Resource GetCost() const { return Cost::GetCost(_Cost); }
    /// The `Config` key of the chapter and stage that open it.
    std::string GetUnlockKey() const;
    bool IsUnlocked() const;
    /// Whether it is open, and can be entered today.
    bool HasEntry() const { return Item::GetRedDot(_Dot) && IsUnlocked(); }

    /// The stage to clear next; always 0 in a mode that has only one.
    int GetProgress() const { return _GetProgress ? _GetProgress() : 0; }
    bool IsLastStage(int stage) const;

    /// With the player's bonuses. The sanctuary's is that of the best damage.
    Resource GetClearReward(int stage) const;
    /// What a run that starts now will pay: the same, or the first thing in its box.
    Resource DrawClearReward(int stage) const;
    /// Ends a cleared run: opens the next stage, grants the reward and takes the ticket.
    void Settle(int stage, const Resource& reward) const;

    /// The last cleared stage, if there is one.
    std::optional<int> GetSweepStage() const;
    int GetMaxSweeps() const;
    /// Pays a stage's reward once for each ticket taken, and returns it all. With too few tickets it only says so.
    std::optional<std::vector<Resource>> Sweep(int stage, int runs) const;

    int _Page;
    std::string_view _Name; ///< The key of its title, and the stem of its other keys.
    int _Chapter;
    GameState _State;
    Item::Key _Ticket;
    Cost::Key _Cost;
    Item::RedDot _Dot;
    int (*_GetProgress)() = nullptr;
    void (*_AddProgress)(bool network) = nullptr;
};

} // namespace wl
