/*
 * Supplies the shared heart screen with the next star's chapter and heart cost, and leads on to
 * the world map or back to star making.
 */
#include "scenes/stage/starmaking/StarHeartMgr.h"

#include "model/stage/NextStar.h"
#include "scenes/core/kit/Look.h"
#include "scenes/stage/starmaking/StarMakingMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

namespace wl {

WL_ELEMENT(StarHeartMgr);

int StarHeartMgr::GetChapter() const
{
    return NextStar::GetChapter();
}

Resource StarHeartMgr::GetCost()
{
    return NextStar::GetHearts();
}

void StarHeartMgr::Click_Confirm()
{
    PlayClick();
    Close();
    WorldMapMgr& map = WorldMapMgr::Instance();
    map.SetScreen(WorldMapState::Arrangement, map.GetChapter());
}

void StarHeartMgr::Click_Close()
{
    Close();
    // Ends the flights and a started reveal, which SetHeart does not reset.
    RemoveEnabledStarHeartItem();
    StarMakingMgr::Instance().Show();
}

} // namespace wl
