/*
 * Fills the star map with one star for each open chapter and keeps its markers in step with them.
 * Stars are appended in chapter order, and GetStar finds one by that order, so the list must not
 * be sorted or thinned out. A new star goes through CreateStar, which adds to the list only after
 * NextStar::Place has agreed.
 */
#include "scenes/stage/worldmap/SpaceMgr.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Shapes.h"
#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"
#include "model/stage/Chapter.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/NextStar.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/stage/worldmap/SpaceItem.h"

namespace wl {
namespace {

constexpr int OrbitSegments = 120;
/// On the screen, whatever the zoom.
constexpr float OrbitThickness = 3;

/// While a star is placed, the middle sign, which stands above the placing area, comes down into it: smaller, between
/// its top edge and the outer orbits.
constexpr int MiddleSign = 1;
const Vec2 MiddleSignPlacing{0, 318};
constexpr float MiddleSignPlacingScale = 0.8f;

} // namespace

WL_ELEMENT(SpaceMgr);

void SpaceMgr::Bind(Layout& layout)
{
    _Base = {layout["Rig"], layout["Stars"], layout["Orbits"], layout["Selection"], layout["Here"], layout["Area"]};
    _Base.Area->SetSize(NextStar::Area.Size());
    _Texture = layout.All("Zodiac");
    // Both lists are read from the elements of one name, so a slot number finds the sprite and the
    // tween of the same sign.
    _TweenAlpha = layout.All("Zodiac");
    // Read here, before ShowArea can move the sign, because this is the place it returns to.
    _MiddleSignPlace = _Texture.at(MiddleSign)->Position();
    _Camera = layout["Lens"];
    ToastMgr::HidesBelow(layout["Lens"].As<Node>()); // The map's sky hides the stage while its camera shows it.
}

void SpaceMgr::Start()
{
    while (std::ssize(_StarList) < Chapter::GetChapter())
        AddStar();
    // The pan limit starts at zero, and Move would hold the camera at the origin until it is
    // worked out.
    CalculateLimit(GetZoom());
}

void SpaceMgr::AddStar()
{
    SpaceItem& star = Instantiate("Space/Star", *_Base.Stars).Get<SpaceItem>();
    _StarList.emplace_back(star);
    // The star is already in the list, so the new size is its chapter: the third star gets 3.
    const int chapter = static_cast<int>(_StarList.size());
    star.SetStar(chapter);
    // The first chapter's star gets neither orbit nor line, and so stands still.
    if (chapter != ChapterKey::First)
        DrawOrbit(star.SetOrbit(Chapter::GetValue(chapter)));
}

void SpaceMgr::DrawOrbit(const Orbit& orbit)
{
    Polyline& line = Instantiate("Space/Orbit", *_Base.Orbits).Get<Polyline>();
    // The end is included: 121 points, 3 degrees apart, with the last on top of the first to close
    // the ellipse.
    for (int i = 0; i <= OrbitSegments; ++i)
        line._Points.push_back(Rotated({1, 0}, Degrees(2 * Pi) * float(i) / OrbitSegments) * orbit.HalfAxes());
    _OrbitLines.emplace_back(line);
}

bool SpaceMgr::CreateStar(Vec2 position)
{
    if (!NextStar::Place(position))
        return false;
    AddStar();
    _StarList.back()->Celebrate();
    return true;
}

SpaceItem& SpaceMgr::GetStar(int chapter) const
{
    return *_StarList.at(chapter - ChapterKey::First);
}

void SpaceMgr::LateUpdate()
{
    // On the way to a side mode, the chapter being played is not one of the map's.
    if (SystemMgr::GetScene() == SceneName::Stage)
        _Base.Here->SetPosition(GetStar(Player::GetChapterNow()).Position());
    // Zoom over half the screen's height is the map distance that one screen unit covers, so a
    // line twice as far zoomed out is drawn twice as thick.
    for (const Ref<Polyline>& line : _OrbitLines)
        line->_Thickness = OrbitThickness * GetZoom() / (ScreenHeight / 2);
}

void SpaceMgr::SelectStar(int chapter)
{
    // As a child of the star the marker follows its orbit by itself. The world position is set
    // after the change of parent, to land on the star's centre.
    _Base.Selection->SetParent(GetStar(chapter).GetNode());
    _Base.Selection->SetSiblingIndex(0);
    _Base.Selection->SetWorldPosition(GetStar(chapter).GetNode().WorldPosition());
    _Base.Selection->SetActive(true);
}

void SpaceMgr::ShowArea(bool on)
{
    _Base.Area->SetActive(on);
    Node& sign = _Texture.at(MiddleSign)->GetNode();
    sign.SetPosition(on ? MiddleSignPlacing : _MiddleSignPlace);
    sign.SetScale(on ? MiddleSignPlacingScale : 1);
}

void SpaceMgr::SetZodiacTexture()
{
    for (int slot = 0; slot < std::ssize(_Texture); ++slot) {
        const int piece = Player::GetZodiacSlot(slot);
        // A piece of 0 or less means an empty slot, whose sprite is hidden and keeps its old
        // picture.
        _Texture[slot]->SetActive(piece > 0);
        if (piece > 0) {
            _Texture[slot]->SetPicture(Zodiac::GetTexture(Zodiac::GetKey(piece), Zodiac::GetGradeEx(piece)));
            _TweenAlpha.at(slot)->Restart();
        }
    }
}

void SpaceMgr::Receive_Reward(int chapter)
{
    GetStar(chapter).Click_Reward();
}

void SpaceMgr::Receive_AllReward()
{
    if (const std::vector<Resource> granted = StarProduction::CollectAll(); !granted.empty())
        Notice::Reward(granted);
}

} // namespace wl
