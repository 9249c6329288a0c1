/*
 * Moves the map's camera frame by frame: the lens holds the size, the rig the position. FocusOn
 * and FocusOff only set the goal, and Update then eases towards it. While a star is in focus it
 * leads the camera and input is not read; otherwise the size eases back if needed, and wheel,
 * pinch and pan apply.
 */
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/stage/worldmap/SpaceItem.h"
#include "scenes/stage/worldmap/SpaceMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

#include <glm/common.hpp>

namespace wl {
namespace {

constexpr float PlacementZoom = 640;
constexpr float ScreenZoomMinLimit = 320;
constexpr float ScreenZoomMaxLimit = 1440;
/// The pan limits at the closest and the farthest zoom.
const Vec2 ScreenMinLimit{900, 560};
// Farther out the view takes in more of the map, so the camera may stray less from the centre.
const Vec2 ScreenMaxLimit{300, 300};
constexpr float ScreenZoomSpeed = 1.6f;
constexpr float ScreenSlideSpeed = 10;
constexpr float WheelDistance = 50;

/// The shares of the way that a frame covers. The zoom aims past its goal, so that it gets there.
constexpr float FocusShare = 0.1f;
constexpr float ReturnShare = 0.05f;
constexpr float Overshoot = 1;
const Vec2 FocusOffset{0, -26};

} // namespace

void SpaceMgr::CameraOnOff(bool on)
{
    _Camera->SetActive(on);
}

float SpaceMgr::GetZoom() const
{
    return _Camera->HalfHeight();
}

Vec2 SpaceMgr::ScreenToWorldPoint(Vec2 position) const
{
    return _Camera->ScreenToWorld(position);
}

void SpaceMgr::ResetCameraPos()
{
    // Both are cleared, or a return from a star would pull the size away again and a leftover
    // glide would push the rig off the centre.
    _Zoom = false;
    _Axis = {0, 0};
    _Camera->SetHalfHeight(PlacementZoom);
    _Base.Rig->SetPosition({0, 0});
}

void SpaceMgr::FocusOn(int chapter, bool arrow)
{
    _Focus = GetStar(chapter);
    // Stepping on happens in close-up, and saving that size would leave FocusOff nothing to zoom
    // back to.
    if (!arrow)
        _OriginalZoom = GetZoom();
    _Zoom = true;
}

void SpaceMgr::FocusOff()
{
    _Focus = nullptr;
    _Zoom = true;
}

void SpaceMgr::Update()
{
    if (_Focus)
        return FollowFocus();
    if (_Zoom)
        ZoomBack();
    if (!TakesInput())
        return;
    if (Input::Wheel() != 0)
        Zoom(WheelDistance * float(Input::Wheel()));
    Input::Touches().size() >= 2 ? Pinch() : Pan();
}

void SpaceMgr::FollowFocus()
{
    if (_Zoom) {
        // From 640 the first frame gives 587.9. The aim is 119, so the size does reach 120, where
        // max holds it and _Zoom ends.
        _Camera->SetHalfHeight(std::max(Lerp(GetZoom(), TargetZoom - Overshoot, FocusShare), TargetZoom));
        _Zoom = GetZoom() > TargetZoom;
    }
    // This goes on after the zoom has ended, since the star keeps moving. The pan limit does not
    // apply here; the next Move brings the rig back inside it.
    _Base.Rig->SetPosition(Lerp(_Base.Rig->Position(), _Focus->Position() + FocusOffset, FocusShare));
}

void SpaceMgr::ZoomBack()
{
    _Camera->SetHalfHeight(std::min(Lerp(GetZoom(), _OriginalZoom + Overshoot, ReturnShare), _OriginalZoom));
    _Zoom = GetZoom() < _OriginalZoom;
}

bool SpaceMgr::TakesInput() const
{
    const WorldMapMgr& map = WorldMapMgr::Instance();
    // WorldMapItem adds a stop while the new star is held, so dragging it does not pan the map as
    // well.
    return map.isActive() && map.GetWorldMapState() != WorldMapState::Info && PopupMgr::SpaceStopCnt() == 0;
}

void SpaceMgr::Pinch()
{
    const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
    // Fingers that go from 280 to 300 apart give 20, which Zoom turns into a size smaller by 32.
    Zoom(Distance(first._Position, second._Position) -
         Distance(first._Position - first._Delta, second._Position - second._Delta));
}

void SpaceMgr::Pan()
{
    // Any finger pans, also the one that is left of a pinch.
    const std::span<const Touch> touches = Input::Touches();
    const bool held = !touches.empty() && touches.front()._Phase != TouchPhase::Ended;
    // After release nine tenths of the move are kept each frame: 20, 18, 16.2 and so on.
    _Axis = held ? touches.front()._Delta : _Axis - _Axis / ScreenSlideSpeed;
    Move(_Axis);
}

void SpaceMgr::Zoom(float distance)
{
    if (_Zoom)
        return;
    _Camera->SetHalfHeight(std::clamp(GetZoom() - ScreenZoomSpeed * distance, ScreenZoomMinLimit, ScreenZoomMaxLimit));
    CalculateLimit(GetZoom());
    // Zooming out shrinks the limit, so an empty move pulls the rig back inside it.
    Move({0, 0});
}

void SpaceMgr::CalculateLimit(float size)
{
    // At size 880 the share is 0.5 and the limit {600, 430}.
    const float share = (size - ScreenZoomMinLimit) / (ScreenZoomMaxLimit - ScreenZoomMinLimit);
    _ScreenMoveLimit = Lerp(ScreenMinLimit, ScreenMaxLimit, share);
}

void SpaceMgr::Move(Vec2 axis)
{
    // The camera goes against the finger, so that the map goes with it.
    const Vec2 moved = _Base.Rig->Position() - axis * (GetZoom() / (ScreenHeight / 2));
    _Base.Rig->SetPosition(glm::clamp(moved, -_ScreenMoveLimit, _ScreenMoveLimit));
}

} // namespace wl
