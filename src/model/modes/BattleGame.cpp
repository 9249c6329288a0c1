/*
 * Describes the mini-games in one constant table and finds an entry by chapter or by type. Callers
 * get pointers into that table, which stay valid for the whole run, and reach a game's score and
 * previous rank through its function pointers, without a switch on the game.
 */
#include "model/modes/BattleGame.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/stage/ChapterKey.h"

#include <algorithm>

namespace wl {

namespace {

// Entries are filled by position in the order of the struct's members. The getter and setter pairs
// share their signatures, so a pair from the wrong game would compile and write to another
// ranking.
constexpr BattleGame Games[] = {
    {ChapterKey::BattleTouch, BossType::Timing, 1, 0.05f, "BattleTouch", "Minigame_guide01", "Explore/explore_img03",
     Player::GetBattleTouch, Player::SetBattleTouch, Player::GetBattleTouchPrevRank, Player::SetBattleTouchPrevRank},
    {ChapterKey::BattleArrow, BossType::way, 2, 0.05f, "BattleArrow", "Minigame_guide02", "Explore/explore_img04",
     Player::GetBattleArrow, Player::SetBattleArrow, Player::GetBattleArrowPrevRank, Player::SetBattleArrowPrevRank},
    {ChapterKey::BattleSlide, BossType::Slide, 3, 0.1f, "BattleSlide", "Minigame_guide03", "Explore/explore_img05",
     Player::GetBattleSlide, Player::SetBattleSlide, Player::GetBattleSlidePrevRank, Player::SetBattleSlidePrevRank},
    {ChapterKey::BattleDraw, BossType::Drawing, 4, 0.05f, "BattleDraw", "Minigame_guide04", "Explore/explore_img06",
     Player::GetBattleDraw, Player::SetBattleDraw, Player::GetBattleDrawPrevRank, Player::SetBattleDrawPrevRank},
};

template <class T>
const BattleGame* FindBy(T BattleGame::*field, T value)
{
    // The member pointer serves as the projection, so one search covers both the chapter and the
    // type.
    const BattleGame* game = std::ranges::find(Games, value, field);
    return game == std::end(Games) ? nullptr : game;
}

} // namespace

std::span<const BattleGame> BattleGame::GetAll()
{
    return Games;
}

const BattleGame* BattleGame::OfChapter(int chapter)
{
    return FindBy(&BattleGame::_Chapter, chapter);
}

const BattleGame* BattleGame::OfType(BossType type)
{
    return FindBy(&BattleGame::_Type, type);
}

int BattleGame::GetChapterOfDay(int day)
{
    // The day becomes part of the key: day 0 reads "Battle0".
    return Config::GetValue("Battle" + std::to_string(day));
}

} // namespace wl
