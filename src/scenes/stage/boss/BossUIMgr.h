/// The screen of a main stage's boss fight. It starts the scene, and saves the stage that a win has opened.
#pragma once

#include "scenes/stage/boss/BossScreen.h"

namespace wl {

class BossUIMgr : public SingleTon<BossUIMgr, BossScreen> {
private:
    /// The time limit in seconds. A fight with a mini-game is lengthened by a stat.
    static double GetTime();

    void Start() override;
    void AutoCasting() override;
    void SetScreen() override;
    void MoveToNext() override;
};

} // namespace wl
