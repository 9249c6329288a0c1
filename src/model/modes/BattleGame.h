/// The four mini-games as the fishing battle knows them: each has a chapter, a best score and a ranking of its own.
#pragma once

#include "model/stage/Boss.h"

#include <span>

namespace wl {

struct BattleGame {
    /// In the order of their chapters.
    static std::span<const BattleGame> GetAll();
    /// Null for any other chapter, or type.
    static const BattleGame* OfChapter(int chapter);
    static const BattleGame* OfType(BossType type);
    /// The chapter that is played on a weekday, from Sunday.
    static int GetChapterOfDay(int day);

    int _Chapter;
    BossType _Type;
    int _RankType;
    float _SpeedStep; ///< What each fish adds to the game's speed.
    std::string_view _Title, _Guide, _Picture;
    int (*_GetBest)();
    void (*_SetBest)(int score, bool network);
    int (*_GetPrevRank)();
    void (*_SetPrevRank)(int rank, bool network);
};

} // namespace wl
