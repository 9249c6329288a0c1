/// The overlay that plays a transition, a title card or an effect over the whole screen, and calls back at its end.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ClipPlayer;

class AnimationMgr : public Popup<AnimationMgr> {
public:
    static constexpr std::string_view Cover = "Screen1";
    static constexpr std::string_view Uncover = "Screen2";
    static constexpr std::string_view TitleCard = "Screen3";
    static constexpr std::string_view BossIntro = "ScreenBoss";
    static constexpr std::string_view MiniGameIntro = "ScreenHOS";
    /// The particle effect in which the elements whirl into a star.
    static constexpr int StarSpin = 0;

    /// The action runs once, when it has finished. Showing another of the same kind meanwhile drops the action.
    void Show(std::string_view animation, Action action = {});
    void Show(int num, Action action = {});
    /// Fills the title card for a chapter or a mode, with the stage that the player is on.
    void SetLabel(int chapter);

private:
    void Bind(Layout& layout) override;
    void Update() override;

    void PlayAnimation(std::string_view name, Action action);
    void PlayParticle(int num, Action action);
    void CheckAnimation();
    void CheckParticle();
    void Finish(Action& action);

    struct {
        Ref<Label> Title, Subtitle;
    } _Label;

    std::vector<Ref<Particles>> _ParticleSystem;
    bool _ParticlePlay = false;
    int _ParticleNum = 0;
    Action _ParticleEnd;

    Ref<ClipPlayer> _Animation;
    bool _AnimationPlay = false;
    Action _AnimationEnd;
};

} // namespace wl
