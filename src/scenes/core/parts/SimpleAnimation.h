/// Flips a sprite through numbered pictures:
/// `<Sprite class="SimpleAnimation" frames="wait_fish" first="0" last="3" period="0.1" loop="true" play="true"/>`.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Sprite;

class SimpleAnimation : public Component {
public:
    void Play();
    /// Goes back to the first frame.
    void Stop();
    /// Shows a picture from outside the sequence.
    void SetSprite(std::string_view name);

    /// A run that does not loop has ended, on its first frame.
    Action _OnFinished;

private:
    void Load(Attributes& attributes) override;
    void Awake() override { Stop(); }
    void OnEnable() override;
    void ShowCut(int cut);
    Routine Animation();

    Ref<Sprite> _Sprite;
    int _Cut = 0;
    bool _PlayOnAwake = false;
    bool _Loop = false;
    std::string _AnimationName;
    int _AnimationStart = 0;
    int _AnimationEnd = 0;
    float _AnimationSpeed = 1; ///< Seconds a frame.
};

} // namespace wl
