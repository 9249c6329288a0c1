/// The first step of making a star: the elements are dropped into the pot and stirred until it spins. Nothing is paid.
/// Its heirs say what goes in and what comes next.
#pragma once

#include "model/core/Resource.h"
#include "model/stage/StarPot.h"
#include "model/stage/StirGauge.h"
#include "scenes/core/Screen.h"

namespace wl {

class StarMakingBtn;

enum class StarMakingState { Input, Mix, Spin };

class StarMakingScreen : public PopupBase {
public:
    void Show();
    StarMakingState GetState() const { return _StarMakingState; }

protected:
    static constexpr std::string_view SpinEndCall = "SpinEnd";

    virtual std::vector<Resource> GetCostList() = 0;
    virtual void ShowHeartStep() = 0;

    void Bind(Layout& layout) override;
    void Update() override;
    /// Empties the pot and closes.
    void Hide();

    std::vector<Ref<StarMakingBtn>> _StarMakingBtn;

private:
    void SetButton();
    void SetPhase(StarMakingState state, std::string_view title, std::string_view info);
    void DropElement(const Resource& cost);
    void CheckElement();
    void Mix();

    void Press_Pot();
    void Release_Pot();
    void Stir();
    void MovePieces();
    void CheckMix();
    void DrawGauge();
    void Spin();
    void SpinEnd();
    void ResetElement();
    void ResetMix();

    struct {
        Ref<Label> Title, Info;
    } _Label;
    struct {
        Ref<Node> Pieces, Hint, Glow;
    } _Obj;
    std::vector<Ref<Node>> _Marks;
    Ref<Tween> _Base, _MixFade, _Gulp;
    Ref<ProgressBar> _ProgressBar;
    Ref<Particles> _Sparks;

    StarMakingState _StarMakingState = StarMakingState::Input;
    StarPot _Pot;
    float _PotScale = 1;
    StirGauge _Gauge;
    /// A mouse reports many small moves in a frame; they make one stroke, which ends here.
    std::optional<Vec2> _StrokeEnd;
    bool _PlayFX = false;
};

} // namespace wl
