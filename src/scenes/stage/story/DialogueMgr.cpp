/*
 * Shows a dialogue as a row of steps, with _Key and _Step choosing what is drawn. Show starts at
 * step 0, and SetScreen redraws the text, background, effects and figures for each step. A tap,
 * the back key or the end of a holding effect leads to Next, which draws the following step or,
 * past the last one, calls End. End clears the screen, closes it and then runs the caller's
 * action, which may start another dialogue.
 */
#include "scenes/stage/story/DialogueMgr.h"

#include "engine/input/Input.h"
#include "engine/ui/Typewriter.h"
#include "model/stage/Dialogue.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(DialogueMgr);

void DialogueMgr::Bind(Layout& layout)
{
    const auto speaker = [](const Layout& side) {
        // "Line" is given twice because the label and its typewriter are both taken from that one
        // entry.
        return Speaker{side["."], side["Portrait"], side["Line"], side["Line"], side["Entrance"]};
    };
    _SideA = speaker(layout.In("SideA"));
    _SideB = speaker(layout.In("SideB"));
    for (int i = 0; i < Dialogue::BackgroundCharacters; ++i) {
        const Layout figure = layout.In(fmt::format("Figure{}", i));
        _Figures.push_back({figure["Picture"], figure["Emotion"], figure["Bubble"], figure["Pop"], figure["Wobble"]});
    }
    _Narration = layout["NarrationLine"];
    _Background = layout["Background"];
    _Obj = {layout["Panel"], layout["Curtain"], layout["Narration"], layout["Next"], layout["Effects"]};
    _TweenAlpha = {layout["PanelFade"], layout["NarrationFade"]};
    layout.OnClick("Panel", &DialogueMgr::Click_Close);
    layout.OnClick("Skip", &DialogueMgr::Click_Skip);
}

void DialogueMgr::Awake()
{
    Input::InterceptBack(*_Obj.Panel, [this] { Click_Close(); });
}

void DialogueMgr::Show(int key, Action dialogueEnd)
{
    Log::Info("Dialogue {} begins", key);
    _DialogueEnd = std::move(dialogueEnd);
    _Key = key;
    _Step = 0;
    ResourceMgr::PlayBGM("music_dialogscene");
    SetScreen();
    _TweenAlpha.Panel->Restart();
    Open();
}

void DialogueMgr::Update()
{
    // A step with a holding effect moves on by itself once the effect has finished playing; a step
    // without one waits for input.
    const Ref<Particles>& holding = _ParticleSystem[Dialogue::HoldingEffect];
    if (!holding || holding->IsPlaying())
        return;
    ReplaceEffect(Dialogue::HoldingEffect, {});
    Next();
}

void DialogueMgr::Click_Close()
{
    // A step of type 0, or one whose holding effect is present, ignores taps and the back key.
    // Skip still works on both.
    if (!IsOpen() || Dialogue::GetDialogueType(_Key, _Step) == 0 || _ParticleSystem[Dialogue::HoldingEffect])
        return;
    PlayClick();
    Next();
}

void DialogueMgr::Click_Skip()
{
    if (!IsOpen()) // It is still seen while it closes.
        return;
    PlayClick();
    // Next adds one before it compares, so standing on the last step leads straight to End: of 6
    // steps, this sets 5, which becomes 6.
    _Step = Dialogue::GetCnt(_Key) - 1;
    Next();
}

void DialogueMgr::Next()
{
    if (++_Step < Dialogue::GetCnt(_Key))
        SetScreen();
    else
        End();
}

void DialogueMgr::End()
{
    SystemMgr::PlayBGM();
    // Closing comes before the caller's action, or a dialogue shown by that action would be closed
    // again.
    Close();
    for (const Ref<Node>& part : {_Obj.Next, _Obj.Narration, _SideA._Box, _SideB._Box})
        part->SetActive(false);
    _SideA._Line->SetText({});
    ReplaceEffect(Dialogue::HoldingEffect, {});
    ReplaceEffect(Dialogue::LastingEffect, {});
    // The name must go with the effect. Otherwise a next dialogue that opens with the same lasting
    // effect would take it as already running and not create it.
    _LastingEffect.clear();
    // Taken out first, since it may show the next dialogue.
    if (const Action end = std::exchange(_DialogueEnd, {}))
        end();
}

void DialogueMgr::SetScreen()
{
    _Obj.Next->SetActive(Dialogue::GetDialogueType(_Key, _Step) != 0);
    SetConversation();
    const Picture* background = Dialogue::GetBG(_Key, _Step);
    _Background->SetPicture(background);
    // Without it, the game would show through while one dialogue fades in after another.
    _Obj.Curtain->SetActive(background != nullptr);
    SetEffects();
    SetFigures();
}

void DialogueMgr::SetConversation()
{
    const Dialogue::Direction direction = Dialogue::GetDirection(_Key, _Step);
    // Only the narration is switched for every direction; the speakers' boxes change in Speak, so
    // a narration leaves them as they were.
    _Obj.Narration->SetActive(direction == Dialogue::Direction::Narration);
    switch (direction) {
    case Dialogue::Direction::Narration:
        _Narration->SetText(Dialogue::GetString(_Key, _Step));
        _TweenAlpha.Narration->Restart();
        break;
    case Dialogue::Direction::SideA: Speak(_SideA, _SideB); break;
    case Dialogue::Direction::SideB: Speak(_SideB, _SideA); break;
    }
}

void DialogueMgr::Speak(const Speaker& speaker, const Speaker& listener)
{
    listener._Box->SetActive(false);
    speaker._Box->SetActive(true);
    speaker._Line->SetText(Dialogue::GetString(_Key, _Step));
    speaker._Typewriter->ResetToBeginning();
    speaker._Portrait->SetPicture(Dialogue::GetChar(_Key, _Step));
    speaker._Entrance->Restart();
}

void DialogueMgr::SetEffects()
{
    // The holding effect is made anew at each step, even under the same name, since its end is
    // what moves the step on.
    ReplaceEffect(Dialogue::HoldingEffect, Dialogue::GetParticle(_Key, _Step, Dialogue::HoldingEffect));
    const std::string& lasting = Dialogue::GetParticle(_Key, _Step, Dialogue::LastingEffect);
    // The new name is stored and compared with the old in one go, so a lasting effect plays on
    // unbroken across steps that share it. An empty name ends it.
    if (std::exchange(_LastingEffect, lasting) != lasting)
        ReplaceEffect(Dialogue::LastingEffect, lasting);
}

void DialogueMgr::ReplaceEffect(int num, const std::string& name)
{
    Ref<Particles>& effect = _ParticleSystem.at(num);
    if (effect)
        effect->GetNode().Destroy();
    // An empty name leaves the slot null, which Update and Click_Close read as no effect.
    effect = name.empty() ? nullptr : &Particles::Create(*_Obj.Effects, "Dialogue/" + name);
}

void DialogueMgr::SetFigures()
{
    for (int i = 0; i < Dialogue::BackgroundCharacters; ++i) {
        const Figure& figure = _Figures[i];
        const std::string& emotion = Dialogue::GetEmot(_Key, _Step, i);
        figure._Picture->SetPicture(Dialogue::GetBGChar(_Key, _Step, i));
        figure._Bubble->SetActive(!emotion.empty());
        figure._Emotion->SetSprite(emotion);
        figure._Scale->Restart();
        figure._Rotation->Restart();
    }
}

} // namespace wl
