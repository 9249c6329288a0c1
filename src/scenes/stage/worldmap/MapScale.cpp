/*
 * Each late step sets the node's scale to base times (zoom / 120) to the power of share: zoom 480
 * with share 0.5 doubles base.
 */
#include "scenes/stage/worldmap/MapScale.h"

#include "engine/layout/Attributes.h"
#include "scenes/stage/worldmap/SpaceMgr.h"

namespace wl {

WL_ELEMENT(MapScale);

void MapScale::Load(Attributes& attributes)
{
    attributes.Read("share", _Share);
    attributes.Read("base", _Base);
}

void MapScale::LateUpdate()
{
    const float size = SpaceMgr::Instance().GetZoom();
    if (std::exchange(_Size, size) != size)
        GetNode().SetScale(_Base * std::pow(size / SpaceMgr::TargetZoom, _Share));
}

} // namespace wl
