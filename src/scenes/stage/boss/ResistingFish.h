/// The fish of every boss fight. It bites and jumps, one at a time, and a tap on it in the air is an extra blow. Its
/// health is shown by the scene's `BossScreen`.
#pragma once

#include "scenes/stage/combat/HookedFish.h"

#include <deque>

namespace wl {

class ResistingFish : public SingleTon<ResistingFish, HookedFish> {
public:
    /// Says which boss it is, ahead of `Init`.
    void SetBossKey(const std::string& bossKey) { _BossKey = bossKey; }
    void ResistStart();
    void ResistStop();

    void SetProgressBar() override;
    void MoveStart() override;

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    /// Whether its jumps show the tap target.
    virtual bool CanBeTapped() const { return true; }

private:
    enum class Move { Attack, Jump };

    void Update() override;
    double ScaleHit(double damage, int skill) const override;
    std::optional<Rect> NumberBox() const override;
    std::string_view GetDeathSound() const override { return "BossFishDie"; }

    void Schedule(Move move);
    void CheckAction();
    void AttackStart();
    void AttackEnd();
    void JumpStart();
    void JumpEnd();
    void SetAirborne(bool airborne);
    void Click_Fish();

    Ref<Node> _Target, _Wake;
    Ref<Particles> _TapHit;
    Ref<Tween> _Lunge, _Jump, _Spin;
    std::deque<Move> _ActionList;
    bool _Action = false;
};

} // namespace wl
