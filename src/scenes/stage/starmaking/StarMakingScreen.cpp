/*
 * Leads the player from dropping elements, through stirring, to a spin. Show fills the buttons,
 * and their _OnDrop puts pieces into the pot until the buttons in use are full, which starts the
 * mixing. From then on a press holds the pot, drags are gathered into one stroke a frame, and
 * Update turns that stroke into movement and gauge. A full gauge starts the spin, whose delayed
 * call hides the screen and hands over to the heir's next step. Hide clears the pot and gauge, so
 * Show sets only the buttons and the phase.
 */
#include "scenes/stage/starmaking/StarMakingScreen.h"

#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/time/Time.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/stage/starmaking/StarMakingBtn.h"

namespace wl {
namespace {

constexpr float ButtonSpacing = 140;
constexpr float ButtonY = -368;
constexpr float SmallestPiece = 0.3f;
constexpr float LargestPiece = 0.4f;
/// Of a piece at scale 1. It is less than the picture's, so that a pile looks dense and the dearest star still fits.
constexpr float PieceRadius = 54;
constexpr float MarkShare = 0.25f;
constexpr double SpinSeconds = 3.5;
constexpr std::string_view StirSound = "StarSpin";

} // namespace

void StarMakingScreen::Bind(Layout& layout)
{
    _Label = {layout["Heading/Title"], layout["Heading/Info"]};
    _Obj = {layout["Pieces"], layout["Hint"], layout["Glow"]};
    // The pot model has its own unscaled units: pointer positions are divided by this on the way
    // in, and its radius is multiplied by it for the sparks.
    _PotScale = layout["PotSize"].As<Node>().Scale().x;
    _Marks = layout.All("Mark");
    _Base = layout["Spin"];
    _MixFade = layout["MixFade"];
    _Gulp = layout["Gulp"];
    _ProgressBar = layout["Progress"];
    _Sparks = layout["Trail"];
    _StarMakingBtn = layout.All("Element");
    for (const Ref<StarMakingBtn>& button : _StarMakingBtn)
        button->_OnDrop = [this](const Resource& cost) { DropElement(cost); };
    // A message about an element keeps off the pot, the counts it is about and the way back.
    ToastMgr::KeepClear(layout["PotArt"].As<Node>());
    for (const Ref<StarMakingBtn>& button : _StarMakingBtn)
        ToastMgr::KeepClear(button->GetNode());
    for (const Ref<Node>& owned : std::vector<Ref<Node>>(layout.All("Element", "Owned")))
        ToastMgr::KeepClear(*owned);
    if (const Ref<Node> back = layout.Optional("Close"))
        ToastMgr::KeepClear(*back);
    layout.OnPress("Pot", &StarMakingScreen::Press_Pot, &StarMakingScreen::Release_Pot);
    layout["Pot"].As<Button>()._OnDrag = [this](const PointerEvent& event) { _StrokeEnd = event._World; };
}

void StarMakingScreen::Show()
{
    SetButton();
    SetPhase(StarMakingState::Input, "InputElement", "InputElementInfo");
    Open();
}

void StarMakingScreen::SetButton()
{
    const std::vector<Resource> costs = GetCostList();
    for (size_t i = 0; i < _StarMakingBtn.size(); ++i) {
        StarMakingBtn& button = *_StarMakingBtn[i];
        if (i < costs.size()) {
            // Centres the row on x = 0 for the costs in use: three stand at -140, 0 and 140, two
            // at -70 and 70.
            button.SetPosition({(float(i) - float(costs.size() - 1) / 2) * ButtonSpacing, ButtonY});
            button.SetItem(costs[i]);
        }
        button.SetActive(i < costs.size());
    }
}

void StarMakingScreen::SetPhase(StarMakingState state, std::string_view title, std::string_view info)
{
    _Label.Title->SetKey(title);
    _Label.Info->SetKey(info);
    _StarMakingState = state;
}

void StarMakingScreen::DropElement(const Resource& cost)
{
    const float scale = Random::Range(SmallestPiece, LargestPiece);
    // The model's piece and its node are added together, because MovePieces pairs them by index.
    // The position can be read only after the drop, from the newest piece.
    _Pot.Drop(PieceRadius * scale);
    Node& piece = Instantiate("Stage/StartMakingItem", *_Obj.Pieces);
    piece.Get<Sprite>().SetPicture(cost.GetTexture());
    piece.SetScale(scale);
    piece.SetPosition(_Pot.GetPieces().back()._Position);
    _Gulp->Restart();
    CheckElement();
}

void StarMakingScreen::CheckElement()
{
    // Buttons beyond the cost list are inactive and count as done, or the mixing could not begin
    // with a short list.
    const auto isDone = [](const Ref<StarMakingBtn>& button) { return !button->IsActive() || button->Check(); };
    if (std::ranges::all_of(_StarMakingBtn, isDone))
        Mix();
}

void StarMakingScreen::Mix()
{
    SetPhase(StarMakingState::Mix, "MixElement", "MixElementInfo");
    _MixFade->Restart();
    _Obj.Hint->SetActive(true);
}

void StarMakingScreen::Press_Pot()
{
    if (_StarMakingState != StarMakingState::Mix)
        return;
    _Gauge.CheckReset();
    _Pot.Hold(Input::Position() / _PotScale);
}

void StarMakingScreen::Release_Pot()
{
    _Pot.Release();
    // Spin and ResetElement also call this when nobody is stirring; the flag limits the stopping
    // to a stroke that really started the sound and sparks.
    if (!std::exchange(_PlayFX, false))
        return;
    ResourceMgr::StopFX(StirSound);
    _Sparks->Stop();
}

void StarMakingScreen::Update()
{
    // During the spin the tweens carry the pieces to the centre, and MovePieces would set them
    // back to the pot's positions.
    if (!IsOpen() || _StarMakingState == StarMakingState::Spin)
        return;
    Stir();
    MovePieces();
    CheckMix();
}

void StarMakingScreen::Stir()
{
    // The point is taken even when the pot is not held, so that an old drag cannot count as a
    // stroke after a later press.
    const std::optional<Vec2> point = std::exchange(_StrokeEnd, std::nullopt);
    if (!point || !_Pot.IsHeld())
        return;
    // The sparks follow the pointer but stop at the pot's rim.
    _Sparks->SetPosition(MoveTowards({0, 0}, *point, StarPot::Radius * _PotScale));
    if (!std::exchange(_PlayFX, true)) {
        ResourceMgr::PlayFX(StirSound);
        _Sparks->Play();
    }
    _Gauge.Check(*point, _Pot.DragItem(*point / _PotScale, _PotScale));
}

void StarMakingScreen::MovePieces()
{
    _Pot.Step(Time::Delta());
    for (size_t i = 0; i < _Pot.GetPieces().size(); ++i) {
        const StarPot::Piece& piece = _Pot.GetPieces()[i];
        Node& node = _Obj.Pieces->Child(i);
        // Distance over radius gives the roll in radians, of which half is shown: a piece of
        // radius 20 that moves 10 to the right gives -0.5, about -29 degrees, and turns by about
        // -14. The node still holds last frame's place, so this must come before SetPosition.
        const float rolled = (node.Position().x - piece._Position.x) / piece._Radius;
        node.SetRotation(node.Rotation() + Degrees(rolled) / 2);
        node.SetPosition(piece._Position);
    }
}

void StarMakingScreen::CheckMix()
{
    if (_StarMakingState != StarMakingState::Mix)
        return;
    // Drawn before the test, so that the full gauge is seen as the spin starts; draining waits
    // until after it, or a gauge just filled could slip below full.
    DrawGauge();
    if (_Gauge.IsFull())
        return Spin();
    _Gauge.Drain();
    // The hint returns whenever the gauge sinks below the first mark.
    _Obj.Hint->SetActive(_Gauge.GetValue() < MarkShare);
}

void StarMakingScreen::DrawGauge()
{
    _ProgressBar->SetValue(_Gauge.GetValue());
    _Obj.Glow->SetAlpha(_Gauge.GetValue());
    // The marks light at each quarter: at 0.6 the first two are on, and the third waits for 0.75.
    for (size_t i = 0; i < _Marks.size(); ++i)
        _Marks[i]->SetActive(_Gauge.GetValue() >= MarkShare * float(i + 1));
}

void StarMakingScreen::Spin()
{
    Notice::ShowWaiting(true);
    AnimationMgr::Instance().Show(AnimationMgr::StarSpin);
    // The finger may still be down when the gauge fills, so the stroke is ended here.
    Release_Pot();
    for (Node& piece : _Obj.Pieces->Children()) {
        Tween& glide = piece.Get<Tween>();
        glide.SetMove(piece.Position(), {0, 0});
        glide.PlayForward();
    }
    _Base->PlayForward();
    _StarMakingState = StarMakingState::Spin;
    Invoke(SpinEndCall, SpinSeconds, [this] { SpinEnd(); });
}

void StarMakingScreen::SpinEnd()
{
    Hide();
    ShowHeartStep();
    Notice::HideWaiting();
}

void StarMakingScreen::Hide()
{
    ResetElement();
    ResetMix();
    Close();
}

void StarMakingScreen::ResetElement()
{
    Release_Pot();
    _Obj.Pieces->DestroyChildren();
    // Emptied along with the nodes above, to keep the indices of pieces and nodes matched.
    _Pot = {};
}

void StarMakingScreen::ResetMix()
{
    _Gauge = {};
    // Update draws the gauge only while mixing, so the emptied one has to be drawn here.
    DrawGauge();
    _Obj.Hint->SetActive(false);
    for (const Ref<Tween>& tween : {_Base, _MixFade}) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
}

} // namespace wl
