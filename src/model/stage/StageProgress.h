// How the stage being played, and its neighbours, stand to the furthest one that the player has reached.
#pragma once

namespace wl {

class StageProgress {
public:
    /// False while an earlier stage is replayed.
    static bool IsNewest();
    /// The catches made, as a share of those that open the boss. A replayed stage counts as full.
    static float GetCatchShare();
    static bool IsBossReady();
    static bool HasMiniGameBoss();
    /// Every stage of the top chapter is cleared, and there is a next star to make.
    static bool IsChapterClear();

    /// For a stage of the current chapter. The one in progress is neither.
    static bool IsCleared(int stage);
    static bool IsLocked(int stage);

    /// The explore tab opens with its first mode.
    static constexpr const char* ExploreUnlock = "Unlock_GoldMine";
    static bool IsExploreLocked();

    /// Announces, once each, the features that the player's tier and cleared stages have just opened.
    static void CheckContentsOpen();
};

} // namespace wl
