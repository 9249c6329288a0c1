/// A rescue: a boss fight between two dialogues, which recruits a colleague or transcends it. The manager and its
/// screen.
#pragma once

#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/boss/BossScreen.h"

namespace wl {

class RescueMgr : public BossFightMgr {
private:
    void LandingEnd() override;
    void DialogueEnd();
};

class RescueUIMgr : public SingleTon<RescueUIMgr, BossScreen> {
private:
    void Bind(Layout& layout) override;
    void Start() override;
    void DialogueEnd();
    void SetScreen() override;

    Ref<Node> _Out;
    Ref<Sprite> _Captive;
};

} // namespace wl
