/*
 * Turns a press on a star into a stroke and counts the stars that it reaches. A star is reached
 * through its button's events or, between two frames, through `JoinPassed`; both end in
 * `DrawingItem::Join`, which reports to `SuccessMission`. That extends the line and completes a
 * task, and the last task clears the board. Letting go too early or running out of time fails the
 * mission.
 */
#include "scenes/stage/minigames/DrawingMgr.h"

#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/ui/Shapes.h"
#include "model/stage/MiniGameRules.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(DrawingMgr);
WL_ELEMENT(DrawingItem);

namespace {

constexpr float DrawSeconds = 3;
constexpr float StarReach = 46;
/// How long the finished line stays.
constexpr double LineSeconds = 0.05;
/// Stars of one mission stand this far apart where the grid has room, so that none lies on another.
constexpr float StarsApart = 160;

} // namespace

void DrawingItem::Bind(Layout& layout)
{
    _Obj = layout["Lit"];
    Button& button = GetNode().Get<Button>();
    // The stroke begins before the join: in a mission of one star the join ends the mission and
    // clears `_isDrag`, which must not be set again after that.
    button._OnPress = [this] {
        DrawingMgr::Instance().BeginStroke();
        Join();
    };
    button._OnDragOver = [this](const PointerEvent&) { Join(); };
    // After the last star this does nothing, as no mission is running by then.
    button._OnRelease = [] { DrawingMgr::Instance().FailMission(); };
}

void DrawingItem::Join()
{
    // Press, drag and path check may each report the same star, so the flag is set before anything
    // else happens.
    if (std::exchange(_Joined, true))
        return;
    _Obj->SetActive(true);
    DrawingMgr::Instance().SuccessMission(*this);
}

void DrawingMgr::Bind(Layout& layout)
{
    _Line = layout["Line"];
    _Lead = layout["Lead"];
}

void DrawingMgr::SetMission()
{
    for (const Vec2 point :
         MiniGameRules::DrawPoints(MiniGameRules::DrawingGrid, _Tasks, StarsApart, KeepOff(StarReach)))
        CreateNode(point);
    StartTimeLimit(DrawSeconds);
}

void DrawingMgr::CreateNode(Vec2 position)
{
    Node& star = Instantiate("Boss/DrawingItem", *_Board);
    star.SetName(fmt::format("Star{}", _DrawingItem.size()));
    star.SetPosition(position);
    EffectMgr::Instance().KeepClear(star);
    _DrawingItem.emplace_back(star.Get<DrawingItem>());
}

Vec2 DrawingMgr::GetPointer() const
{
    // Brings the pointer into the board's space, where it can be compared with the stars'
    // positions.
    return _Board->WorldTransform().Inverse().Apply(Input::Position());
}

void DrawingMgr::BeginStroke()
{
    _isDrag = true;
    _Pointer = GetPointer();
}

void DrawingMgr::Update()
{
    if (!_isDrag)
        return;
    const Vec2 from = std::exchange(_Pointer, GetPointer());
    JoinPassed(from, _Pointer);
    // Asked again, since the last star may just have ended the mission and emptied `_Line`, which
    // then has no `back`.
    if (_isDrag)
        _Lead->_Points = {_Line->_Points.back(), _Pointer};
}

/// A quick hand crosses a star between two frames, where no hit test sees it.
void DrawingMgr::JoinPassed(Vec2 from, Vec2 to)
{
    // A copy, since the last star takes them all away.
    for (const Ref<DrawingItem>& star : std::vector(_DrawingItem))
        if (star && MiniGameRules::Passes(from, to, star->Position(), StarReach))
            star->Join();
}

void DrawingMgr::SuccessMission(const DrawingItem& item)
{
    PlayClick();
    _Line->_Points.push_back(item.Position());
    CreateEffect("DrawingSuccessEffect", item.Position());
    // `_Success` does not count this star yet: of three stars, the third arrives with 2, and 2 + 1
    // < 3 no longer holds.
    if (_Success + 1 < _Tasks)
        return CompleteTask();

    // Kept as a copy, because winning runs `ClearMission`, which empties the line.
    const std::vector<Vec2> figure = _Line->_Points;
    for (const Vec2 star : figure)
        CreateEffect("DrawingSuccessEffect", star);
    CompleteTask();
    // The host may have hidden the game on hearing of the win, and then no line is put back.
    if (!IsOpen())
        return;
    // Comes after `CompleteTask`, whose `EndMission` cancels every pending invoke and would take
    // `ClearLine` with it.
    _Line->_Points = figure;
    Invoke("ClearLine", LineSeconds, [this] { _Line->_Points.clear(); });
}

void DrawingMgr::ShowFailure()
{
    // Joined stars fall as well, since the whole mission is lost.
    for (const Ref<DrawingItem>& star : _DrawingItem)
        CreateHeartFailEffect(star->Position());
}

void DrawingMgr::ClearMission()
{
    _isDrag = false;
    _Line->_Points.clear();
    _Lead->_Points.clear();
    _DrawingItem.clear();
    _Board->DestroyChildren();
}

} // namespace wl
