#include "scenes/stage/worldmap/SpaceItem.h"

#include "engine/input/Input.h"
#include "model/stage/Chapter.h"
#include "model/stage/Star.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

namespace wl {
namespace {

/// A star follows the pointer that pans the map, so a pan would otherwise end as a tap on it.
constexpr float TapSlack = 16;

} // namespace

WL_ELEMENT(SpaceItem);

void SpaceItem::Bind(Layout& layout)
{
    const Layout body = layout.In("Body"), top = body.In("Top");
    _Sprite = {body["Star"], top["Reward"], top["Bubble"]};
    _Label = top["Amount"];
    _Full = top["Full"];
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
    Set_Reward();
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
