#pragma once

#include <string>
#include <string_view>

namespace wl {

/// The player's record on the wire: the eight server tables that hold it. `Player` calls these after a change, and each
/// queues the current value.
class PlayerRows {
public:
    /// For the "Player" row just loaded. What is worn or selected and not in the game data gives way to the default.
    /// An unknown tier or chapter throws, since playing on from a lower one would overwrite progress.
    static void CheckAgainstTables();

    /// One column of "T_Player".
    static void UpdateColumn(std::string_view column);
    /// The chapter and stage that the player is about to move to, with no catch yet, saved ahead of the move.
    static void UpdatePlace(int chapter, int stage);
    static void UpdateGuide();
    static void UpdateSkillPreset(int preset, int num);
    static void UpdateCatSkillSlot(int num);
    static void UpdateCatSkillExtend(int num);
    static void UpdateGuardianSlot(int idx);
    static void UpdateArtifactTab(int tab, int num);
    static void UpdateZodiacSlot(int slotNum);
    static void UpdateBlock(int num);
    static void DeleteBlock(int num);
    static void UpdateTuto(const std::string& name);
};

} // namespace wl
