// The chapter keys under which the stage table keeps the levels of the side modes. The main chapters count from First.
#pragma once

namespace wl::ChapterKey {

constexpr int First = 1;

/// Plus the colleague's key; the stage is the transcendence step.
constexpr int FirstRescue = 100001;

constexpr int GoldMine = 200000;
constexpr int StardustLake = 200001;
constexpr int MagicPlanet = 200002;
constexpr int TreasureHunt = 200003;
constexpr int ElementCollect = 200004;
constexpr int Sanctuary = 200005;

/// The fishing battle has a chapter for each mini-game.
constexpr int BattleTouch = 200006;
constexpr int BattleArrow = 200007;
constexpr int BattleSlide = 200008;
constexpr int BattleDraw = 200009;

/// The stage is the tier fought for.
constexpr int Challenge = 1000001;

} // namespace wl::ChapterKey
