/*
 * Queues the platform's screens and opens them one by one as prefabs on the persistent root. Show
 * and PlayVideo merely store a prefab name and a function that fills it; Update instantiates the
 * front entry when no screen is open, fills it, and then covers and perhaps pauses the game. From
 * there the screen runs itself: a button or the back key destroys its node and calls the stored
 * action, and the emptied reference lets the next one in.
 */
#include "sdk/local/SdkOverlay.h"

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace wl {

namespace {

class SdkSheet : public Component {
public:
    void Fill(const Sheet& sheet)
    {
        _Label.Title->SetKey(sheet._Title);
        // The body is translated here because it takes arguments, while title and note are handed
        // over as keys.
        _Label.Body->SetText(FormatList(Label::_Translate(sheet._Body), sheet._BodyArguments));
        _Label.Note->SetKey(sheet._Note);
        _Label.Note->SetActive(!sheet._Note.empty());
        _Host->SetActive(!sheet._Picture);
        _Picture->SetActive(sheet._Picture);
        if (sheet._Picture)
            _Art->SetPicture(sheet._Picture);
        // All buttons are hidden first, so those beyond the sheet's choices stay hidden: with
        // three buttons and two choices, the third.
        for (const Ref<Button>& button : _Choices)
            button->SetActive(false);
        // A sheet with more choices than the layout has buttons makes at() throw.
        for (size_t i = 0; i < sheet._Choices.size(); ++i)
            Offer(*_Choices.at(i), sheet._Choices[i]);
        Input::InterceptBack(GetNode(), Closing(sheet._OnBack));
    }

private:
    void Bind(Layout& layout) override
    {
        _Label = {layout["Title"], layout["Message"], layout["Note"]};
        _Host = layout["Host"];
        _Picture = layout["Picture"];
        _Art = layout["Art"];
        _Choices = layout.All("Choice");
    }

    void Offer(Button& button, const Sheet::Choice& choice)
    {
        button.SetActive(true);
        button.GetNode().SetName(choice._Name);
        button.GetNode().Get<Label>().SetKey("Sdk_" + choice._Name);
        button._OnClick = Closing(choice._OnChosen);
    }

    // Wraps an action so that the sheet is taken down before it runs. An empty action is allowed
    // and merely closes the sheet.
    Action Closing(Action then)
    {
        return [this, then = std::move(then)] {
            GetNode().Destroy();
            if (then)
                then();
        };
    }

    struct {
        Ref<Label> Title, Body, Note;
    } _Label;
    Ref<Node> _Host, _Picture;
    Ref<Sprite> _Art;
    std::vector<Ref<Button>> _Choices;
};

/// Skipping forfeits the reward; once it has run out, the same way out collects it.
class SdkVideo : public Component {
public:
    // Has to come before any click, since Click_Close calls the function stored here. The redraw
    // sets label and buttons before the first Update.
    void Play(std::function<void(bool)> closed)
    {
        _Closed = std::move(closed);
        Input::InterceptBack(GetNode(), [this] { Click_Close(); });
        Redraw();
    }

private:
    static constexpr float Length = 5;
    static constexpr float BobHeight = 14;
    static constexpr float BobSpeed = 3;

    void Bind(Layout& layout) override
    {
        _Status = layout["Status"];
        _Progress = layout["Progress"];
        _Cat = layout["Cat"];
        _Button = {layout["Skip"], layout["Collect"]};
        layout.OnClick("Skip", &SdkVideo::Click_Close);
        layout.OnClick("Collect", &SdkVideo::Click_Close);
    }

    /// The game's own time stands still meanwhile.
    void Update() override
    {
        _Played += Time::UnscaledDelta();
        Redraw();
    }

    bool IsOver() const { return _Played >= Length; }

    void Redraw()
    {
        // Rounded up, so that 3.2 seconds in the text gets 2, and it gets no 0 while the video
        // still runs.
        _Status->SetText(
            Format(Label::_Translate(IsOver() ? "Sdk_Video_Over" : "Sdk_Video_Left"), std::ceil(Length - _Played)));
        _Progress->SetValue(_Played / Length);
        _Cat->SetPosition({0, BobHeight * std::sin(_Played * BobSpeed)});
        _Button.Skip->SetActive(!IsOver());
        _Button.Collect->SetActive(IsOver());
    }

    // Both buttons and the back key end here, and the time played decides, not the button: false
    // at 4.9 seconds, true from 5 on.
    void Click_Close()
    {
        GetNode().Destroy();
        _Closed(IsOver());
    }

    Ref<Label> _Status;
    Ref<ProgressBar> _Progress;
    Ref<Node> _Cat;
    struct {
        Ref<Node> Skip, Collect;
    } _Button;
    std::function<void(bool)> _Closed;
    float _Played = 0;
};

} // namespace

WL_ELEMENT(SdkSheet);
WL_ELEMENT(SdkVideo);

void SdkOverlay::Show(Sheet sheet)
{
    // The sheet is copied into the function, as it may wait behind other screens for many frames.
    _Waiting.push_back({"SdkSheet", sheet._PausesGame, [sheet](Node& node) { node.Get<SdkSheet>().Fill(sheet); }});
}

void SdkOverlay::PlayVideo(std::function<void(bool)> closed)
{
    _Waiting.push_back({"SdkVideo", true, [closed](Node& node) { node.Get<SdkVideo>().Play(closed); }});
}

void SdkOverlay::Update()
{
    if (_Open || _Waiting.empty())
        return;
    // Moved out before pop_front destroys the entry.
    const Screen screen = std::move(_Waiting.front());
    _Waiting.pop_front();
    _Open = Instantiate(screen._Prefab, Engine::Current().Persistent());
    screen._Fill(*_Open);
    Engine::Current().SetCover(_Open.Get());
    if (screen._PausesGame)
        Engine::Current().PauseAllBut(_Open.Get());
}

} // namespace wl
