/*
 * Builds the sentence for a board notice by finding its identifier in a table, which gives the
 * text key and says which part of the game can name the value. The name, the player and a level
 * then fill in the localised text.
 */
#include "model/online/BoardText.h"

#include "base/Log.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/Tier.h"
#include "model/online/CSVMgr.h"
#include "model/online/WebSocketMgr.h"

namespace wl {

namespace {

enum class Subject { Treasure, Zodiac, FishingRod, Artifact, Tier };

// One row for each identifier; several identifiers may share a text key and differ only in subject
// or level.
struct Kind {
    std::string_view _BoardIDX;
    std::string_view _TextKey;
    Subject _Subject;
    int _Level = 0;
};

// The identifiers must match those the senders post, letter for letter; Trials::WinChallenge, for
// one, posts Tier with the tier as key and 0 as step.
constexpr Kind Kinds[] = {
    {"Treasure100", "Chatboard_Treasure", Subject::Treasure, 100},
    {"Treasure200", "Chatboard_Treasure", Subject::Treasure, 200},
    {"Treasure300", "Chatboard_Treasure", Subject::Treasure, 300},
    {"Synthetic_Zodiac", "Chatboard_Zodiac", Subject::Zodiac},
    {"Gacha_Zodiac", "Chatboard_Gacha", Subject::Zodiac},
    {"Gacha_FishingRod", "Chatboard_Gacha", Subject::FishingRod},
    {"Gacha_Artifact", "Chatboard_Gacha", Subject::Artifact},
    {"Tier", "Chatboard_Tier", Subject::Tier},
    {"Upgrade_FishingRod", "Chatboard_Equip_Upgrade", Subject::FishingRod},
    {"Upgrade_Artifact", "Chatboard_Equip_Upgrade", Subject::Artifact},
};

std::string GetName(Subject subject, const BoardNotice& notice)
{
    // The step matters to a zodiac alone; the other names need only the key.
    const auto [key, step] = notice._BoardValue;
    switch (subject) {
    case Subject::Treasure: return Treasure::GetName(key);
    case Subject::Zodiac: return Zodiac::GetFullName(key, step);
    case Subject::FishingRod: return FishingRod::GetName(key);
    case Subject::Artifact: return Artifact::GetName(key);
    default: return Tier::GetName(key);
    }
}

} // namespace

std::optional<std::string> GetBoardText(const BoardNotice& notice)
{
    for (const Kind& kind : Kinds) {
        if (kind._BoardIDX != notice._BoardIDX)
            continue;
        // The value comes from a peer, so looking up its name may throw. The error is logged, no
        // later row matches, and the function ends with no text.
        try {
            return CSVMgr::GetString(kind._TextKey, notice._BoardName, GetName(kind._Subject, notice), kind._Level);
        } catch (const Error& error) {
            Log::Warn("A board notice names nothing: {}", error.what());
        }
    }
    return std::nullopt;
}

} // namespace wl
