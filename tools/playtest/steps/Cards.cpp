/// A step that opens the cards which only inform, as their callers would.
#include "playtest/Tour.h"
#include "scenes/equipment/detail/EquipmentCard.h"
#include "scenes/equipment/zodiac/ZodiacMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl::playtest {
namespace {

const Step card("card", [](Session& session, Words& words) {
    if (words.Skip("artifact-info")) {
        ArtifactInfoMgr::Instance().Show(words.Int());
    } else if (words.Skip("zodiac-filter")) {
        ZodiacFilterMgr::Instance().Show();
    } else if (words.Skip("zodiac-view")) {
        StageUIMgr::Instance().SetGameState(GameState::Zodiac);
    } else {
        const auto type = words.Enum<DataType>();
        FishingRodInfoMgr::Instance().Show(type, words.Int());
    }
    session.Frame();
});

} // namespace
} // namespace wl::playtest
