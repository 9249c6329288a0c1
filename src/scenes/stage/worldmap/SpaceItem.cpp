#include "scenes/stage/worldmap/SpaceItem.h"

#include "engine/input/Input.h"
#include "model/core/Player.h"
#include "model/stage/Chapter.h"
#include "model/stage/Star.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace wl {
namespace {

/// A star follows the pointer that pans the map, so a pan would otherwise end as a tap on it.
constexpr float TapSlack = 16;
/// Where the bubble may go, from the best: above the star, right of it, left of it, below it.
constexpr int BubbleSides = 4;
constexpr int Left = 2, Below = 3;
/// A bubble this many star radii from every other star leaves them in view.
constexpr float ClearRadii = 0.5f;
/// The other side must be this much clearer before the bubble moves, so that it does not flicker between them.
constexpr float SideHysteresis = 1.25f;

/// How far a bubble centred at `centre` keeps from the nearest of the other stars' edges, in star radii; 0 when it
/// touches or covers one.
float Clearance(Vec2 centre, Vec2 halfSize, const Node& own, float starRadius)
{
    float least = std::numeric_limits<float>::max();
    for (const Node& other : own.Parent()->Children()) {
        if (&other == &own || !other.IsActive())
            continue;
        const Vec2 offset = other.Position() - centre;
        const Vec2 outside{std::max(0.0f, std::abs(offset.x) - halfSize.x),
                           std::max(0.0f, std::abs(offset.y) - halfSize.y)};
        least = std::min(least, std::max(0.0f, std::hypot(outside.x, outside.y) / starRadius - 1));
    }
    return least;
}

} // namespace

WL_ELEMENT(SpaceItem);

void SpaceItem::Bind(Layout& layout)
{
    const Layout body = layout.In("Body"), top = body.In("Top");
    _Sprite = {body["Star"], top["Reward"], top["Bubble"]};
    _Label = top["Amount"];
    _Full = top["Full"];
    _Top = body["Top"];
    _TopY = _Top->Position().y;
    _BubbleY = _Sprite.Box->GetNode().Position().y;
    _Burst = body["Burst"];
    body.OnPress("Star", [this] { _PressedAt = Input::Position(); });
    body.OnClick("Star", &SpaceItem::OnClick);
    top.OnClick("Bubble", &SpaceItem::Click_Reward);
}

void SpaceItem::SetStar(int num)
{
    _Num = num;
    GetNode().SetName(fmt::format("Star{}", num));
    _Sprite.Star->SetPicture(Chapter::GetTexture(num, Chapter::StarPicture));
    _Sprite.Reward->SetPicture(Chapter::GetAutoReward(num).GetTexture());
}

const Orbit& SpaceItem::SetOrbit(Vec2 position)
{
    SetPosition(position);
    return _Orbit.emplace(position);
}

void SpaceItem::Celebrate()
{
    _Burst->Play();
}

void SpaceItem::Update()
{
    if (_Orbit)
        SetPosition(_Orbit->Step(Position()));
    // The bubble and the map's badges only show, so undrawn they wait for the next drawn frame.
    if (IsDrawn())
        Refresh();
}

void SpaceItem::CatchUp()
{
    Refresh();
}

void SpaceItem::Refresh()
{
    Set_Reward();
    PlaceBubble();
    Star::CheckEquipable(_Num, StarProduction::IsEquipable(_Num));
}

void SpaceItem::Set_Reward()
{
    const StarProduction::Yield yield = StarProduction::GetYield(_Num);
    Star::CheckRewardable(_Num, yield._Full);
    if (std::exchange(_Shown, yield) == yield)
        return;
    _Sprite.Box->SetActive(yield._Amount >= 1);
    _Sprite.Box->SetSprite(yield._Full ? "compensation_box_full" : "compensation_box");
    _Full->SetActive(yield._Full);
    _Label->SetText("x" + SystemMgr::GetDoubleString(yield._Amount, true));
}

void SpaceItem::PlaceBubble()
{
    Node& bubble = _Sprite.Box->GetNode();
    if (!bubble.IsActive())
        return;
    // The stars lie unscaled in the map's plane; the body scales the star, and the top the bubble further. The layout
    // puts the top on the star's upper edge and the bubble above it; the other sides move the top so that the bubble's
    // centre lies as far out from the star's edge.
    Node& top = *_Top;
    const float body = top.Parent()->Scale().y, lift = top.Scale().y;
    const Vec2 half = bubble.Size() * (lift / 2);
    const float edge = _TopY, up = _BubbleY * lift;
    const std::array<Vec2, BubbleSides> tops{Vec2{0, edge}, Vec2{edge + half.x, -up}, Vec2{-edge - half.x, -up},
                                             Vec2{0, -edge - 2 * up}};
    // The "HERE" label hangs below the star of the chapter being played.
    const bool here = SystemMgr::GetScene() == SceneName::Stage && Player::GetChapterNow() == _Num;
    const float starRadius = _Sprite.Star->GetNode().Size().y / 2 * body;
    std::array<float, BubbleSides> clearance{};
    for (int side = 0; side < BubbleSides; ++side) {
        const Vec2 centre = GetNode().Position() + (tops[side] + Vec2{0, up}) * body;
        clearance[side] = here && side == Below ? 0 : Clearance(centre, half * body, GetNode(), starRadius);
    }
    if (clearance[_Side] < ClearRadii) {
        const auto clear = std::ranges::find_if(clearance, [](float room) { return room >= ClearRadii; });
        const auto best = clear != clearance.end() ? clear : std::ranges::max_element(clearance);
        if (*best > clearance[_Side] * SideHysteresis)
            _Side = static_cast<int>(best - clearance.begin());
    }
    top.SetPosition(tops[_Side]);
    // The twinkle of a full store keeps to the bubble's outer corner.
    const float corner = bubble.WorldTransform().Inverse().Apply(_Full->WorldPosition()).x - _Full->Position().x;
    _Full->SetPosition({_Side == Left ? -2 * corner : 0, 0});
}

void SpaceItem::Click_Reward()
{
    PlayClick();
    if (const std::vector<Resource> granted = StarProduction::Collect(_Num); !granted.empty())
        Notice::Reward(granted);
}

void SpaceItem::OnClick()
{
    WorldMapMgr& map = WorldMapMgr::Instance();
    if (map.GetWorldMapState() == WorldMapState::Select && Distance(_PressedAt, Input::Position()) <= TapSlack)
        map.SetScreen(map.GetChapter() == _Num ? WorldMapState::Info : WorldMapState::Select, _Num);
}

} // namespace wl
