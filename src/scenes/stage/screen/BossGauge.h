/// The plate at the head of the stage: where the player is, the catches made toward the boss, the boss button and the
/// auto-boss switch.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

/// A boundary between two catches on the bar.
class StageDot : public Component {
public:
    void SetDot(bool on);

private:
    void Bind(Layout& layout) override;

    Ref<Sprite> _Sprite;
    Ref<Particles> _ParticleSystem;
};

class BossGauge : public Component {
public:
    void SetScreen();
    /// Redraws the catches and the boss button, and starts the fight if it is ready and the auto-boss is on.
    void SetDotList();

private:
    void Bind(Layout& layout) override;

    void CreateDotList();
    void SetBossAuto(bool on);
    void CheckBossAuto();

    void Click_StageList();
    void Click_Boss();
    void Click_BossAuto();

    struct {
        Ref<Label> Chapter, Stage;
    } _Label;
    struct {
        Ref<Node> Dots, Ready, MiniGameReady, AutoMark;
    } _Obj;
    Ref<Sprite> _ChapterPicture, _BossButton;
    Ref<ProgressBar> _Catches;
    std::vector<Ref<StageDot>> _DotList;
};

} // namespace wl
