/// The sanctuary's screen: the damage so far, and the divine stones that it is worth. The end of the time finishes the
/// run rather than failing it.
#pragma once

#include "scenes/stage/run/RunScreen.h"

namespace wl {

class SanctuaryUIMgr : public SingleTon<SanctuaryUIMgr, RunScreen> {
public:
    /// Scores a hit, while the clock runs.
    void SetDamage(double damage);

private:
    void Bind(Layout& layout) override;
    void Start() override;
    void SetScreen() override;
    void DrawScore();
    void TimeOut() override;

    struct {
        Ref<Label> Damage, Stones;
    } _Label;
    double _Damage = 0;
};

} // namespace wl
