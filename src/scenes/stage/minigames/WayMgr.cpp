/*
 * Draws a random row of arrows and checks each key press against the one that is due. `_Success`
 * is that arrow's index: a right key moves it on through `CompleteTask`, and a wrong one fails the
 * mission. One time limit covers the whole row.
 */
#include "scenes/stage/minigames/WayMgr.h"

#include "engine/Random.h"
#include "scenes/core/Kit.h"

#include <array>

namespace wl {

WL_ELEMENT(WayMgr);

namespace {

constexpr std::array Ways{Way::LeftUp, Way::Left, Way::RightUp, Way::Right};
constexpr float ArrowSeconds = 3;
constexpr float ArrowStep = 88;
constexpr float SuccessEffectY = -208;
constexpr float FailEffectY = -135;

} // namespace

void WayMgr::Bind(Layout& layout)
{
    // The press counts rather than the click: a quick hand has left the key by the time that it lets go.
    for (const Way way : Ways)
        layout.OnPress(NameOf(way), [this, way] { Press_Way(way); });
}

void WayMgr::SetMission()
{
    _Mission.resize(_Tasks);
    for (Way& way : _Mission)
        way = Ways[Random::Range(0, static_cast<int>(Ways.size()))];
    StartTimeLimit(ArrowSeconds);
}

std::string WayMgr::GetMark(int task) const
{
    const int done = task < _Success ? 1 : 0;
    // A done arrow has the next number: `Way::Left` gives 40 while it is pending and 41
    // afterwards.
    return fmt::format("Mark_S80_{}", ToInt(_Mission[task]) + done);
}

float WayMgr::GetArrowX(int task) const
{
    return SystemMgr::GetPosition(task, _Tasks, _Tasks).x * ArrowStep;
}

void WayMgr::Press_Way(Way way)
{
    PlayClick();
    GetMission(way);
}

void WayMgr::GetMission(Way input)
{
    // After a win `_Success` equals the row's length, and `GetDueWay` would throw.
    if (!IsMissionRunning())
        return;
    if (input != GetDueWay())
        return FailMission();
    // Placed before the task is counted, while `_Success` still points at the arrow just pressed.
    CreateEffect("WaySuccessEffect", {GetArrowX(_Success), SuccessEffectY});
    CompleteTask();
}

void WayMgr::ShowFailure()
{
    for (int task = 0; task < _Tasks; ++task)
        CreateHeartFailEffect({GetArrowX(task), FailEffectY}, GetMark(task));
}

} // namespace wl
