#include "playtest/MiniGames.h"

#include "engine/input/Input.h"
#include "playtest/Finder.h"
#include "scenes/stage/boss/BossScreen.h"
#include "scenes/stage/minigames/DrawingMgr.h"
#include "scenes/stage/minigames/SlideMgr.h"
#include "scenes/stage/minigames/TimingMgr.h"
#include "scenes/stage/minigames/WayMgr.h"

namespace wl::playtest {
namespace {

constexpr double LongestMission = 60;
constexpr Vec2 SwipeStart{0, -200};
constexpr Vec2 SwipeRight{200, 0};
constexpr int HalfTurn = 180;

void Press(Session& session, Vec2 point)
{
    Input::FeedPress(point);
    session.Frame();
}

void Release(Session& session)
{
    Input::FeedRelease(Input::Position());
    session.Frame();
}

// Each of these makes one move, if one is due.

void Move(Session& session, const WayMgr& game, bool wins)
{
    const Way due = game.GetDueWay();
    const Way wrong = due == Way::Left ? Way::Right : Way::Left;
    session.Tap(GetShown(fmt::format("WayMgr/{}", NameOf(wins ? due : wrong))).ScreenPosition());
}

void Move(Session& session, const TimingMgr& game, bool wins)
{
    const auto& rings = game.GetRings();
    if (!rings.empty() && rings.front()->IsRipe() == wins)
        session.Tap(rings.front()->GetNode().ScreenPosition());
}

void Move(Session& session, const SlideMgr& game, bool wins)
{
    const std::optional<int> way = game.GetWay();
    if (!way)
        return;
    Press(session, SwipeStart);
    session.Glide(SwipeStart + Rotated(SwipeRight, static_cast<float>(wins ? *way : *way + HalfTurn)));
    Release(session);
}

void Move(Session& session, const DrawingMgr& game, bool wins)
{
    // A copy, since each glide plays frames, in which the game may rebuild its own list.
    const std::vector<Ref<DrawingItem>> stars = game.GetNodes(); // NOLINT(performance-unnecessary-copy-initialization)
    Press(session, stars.front()->GetNode().ScreenPosition());
    for (const Ref<DrawingItem>& star : stars)
        if (wins && star && !star->IsJoined())
            session.Glide(star->GetNode().ScreenPosition());
    Release(session);
}

template <class Game>
void MoveIfShown(Session& session, bool wins)
{
    if (const Game* game = Game::Find(); game && game->IsMissionRunning())
        Move(session, *game, wins);
}

} // namespace

bool IsMissionRunning()
{
    const BossScreen* screen = BossScreen::Find();
    return screen && screen->GetMiniGame() && screen->GetMiniGame()->IsMissionRunning();
}

void PlayMission(Session& session, MissionPlay play)
{
    const bool wins = play == MissionPlay::win;
    const auto moveAndLook = [&] {
        MoveIfShown<WayMgr>(session, wins);
        MoveIfShown<TimingMgr>(session, wins);
        MoveIfShown<SlideMgr>(session, wins);
        MoveIfShown<DrawingMgr>(session, wins);
        return !IsMissionRunning();
    };
    if (!session.RunUntil(moveAndLook, LongestMission))
        throw Error("The mission does not end; open are: {}", OpenScreens());
}

} // namespace wl::playtest
