/// Plays one dialogue of the story, step by step, over the whole screen.
#pragma once

#include "scenes/core/Screen.h"

#include <array>

namespace wl {

class Typewriter;

class DialogueMgr : public Popup<DialogueMgr> {
public:
    /// `dialogueEnd` runs once, after the last step or a skip.
    void Show(int key, Action dialogueEnd = {});
    /// Moves to the next step, or ends the dialogue.
    void Next();
    /// A tap on the panel, or the back key.
    void Click_Close() override;

private:
    struct Speaker {
        Ref<Node> _Box;
        Ref<Sprite> _Portrait;
        Ref<Label> _Line;
        Ref<Typewriter> _Typewriter;
        Ref<Tween> _Entrance;
    };

    struct Figure {
        Ref<Sprite> _Picture, _Emotion;
        Ref<Node> _Bubble;
        Ref<Tween> _Scale, _Rotation;
    };

    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void Click_Skip();

    void SetScreen();
    void SetConversation();
    void Speak(const Speaker& speaker, const Speaker& listener);
    void SetEffects();
    void SetFigures();
    void ReplaceEffect(int num, const std::string& name);
    void End();

    Speaker _SideA, _SideB;
    std::vector<Figure> _Figures;
    Ref<Label> _Narration;
    Ref<Sprite> _Background;
    struct {
        Ref<Node> Panel, Curtain, Narration, Next, Effects;
    } _Obj;
    struct {
        Ref<Tween> Panel, Narration;
    } _TweenAlpha;

    /// The holding effect and the lasting one.
    std::array<Ref<Particles>, 2> _ParticleSystem;
    std::string _LastingEffect;
    int _Key = 0;
    int _Step = 0;
    Action _DialogueEnd;
};

} // namespace wl
