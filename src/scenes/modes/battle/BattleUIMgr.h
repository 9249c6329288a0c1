/// The fishing battle's screen, which opens anew for each fish: the score, the best, and the time left of the mission.
/// The run has no clock and no skill bar.
#pragma once

#include "scenes/stage/boss/BossScreen.h"

namespace wl {

struct BattleGame;

class BattleUIMgr : public SingleTon<BattleUIMgr, BossScreen> {
public:
    /// A fish is landed: the next mission is longer, and the whole game faster.
    void Add_Score();

    int GetMissionLength() const override;
    bool LimitsTime() const override { return true; }
    void SetMaxTime(float seconds) override;
    void MissionWon(int tasks) override;
    bool MissionLost() override;

private:
    /// Null if the stage's boss has no mini-game; then only leaving ends the run.
    static const BattleGame* GetGame();

    void Bind(Layout& layout) override;
    void Start() override;
    void Update() override;
    bool HasSkillBar() const override { return false; }
    void AutoCasting() override;
    void SetScreen() override;
    void EndRun();
    void Set_Result();
    /// At once, storing and paying nothing.
    void Click_Out() override;

    struct {
        Ref<Label> Best, Score;
    } _Label;
    Ref<Tween> _ScorePop;
    Ref<Node> _Obj; ///< The mission's timer.
    Ref<ProgressBar> _MissionTime;
    int _Score = 0;
    float _MaxTime = 0;
    float _Time = 0;
};

} // namespace wl
