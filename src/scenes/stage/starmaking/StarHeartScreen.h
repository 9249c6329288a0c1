/// The second step of making a star: hearts are sent into the grey star until it wakes and shows its name. They are
/// only counted. Its heirs say which star it is, what it takes and what comes next.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class StarHeartItem;

class StarHeartScreen : public PopupBase {
public:
    void Show();

protected:
    virtual int GetChapter() const = 0;
    virtual Resource GetCost() = 0;
    virtual void Click_Confirm() = 0;

    /// Calls back the hearts in flight and a reveal that is on its way.
    void RemoveEnabledStarHeartItem();

    Resource _Cost;

private:
    void Bind(Layout& layout) override;
    void SetHeart();
    void SetCount();
    void Click_Heart();
    StarHeartItem& TakeIdleHeart();
    void Land();
    Routine Complete();
    void SetInfo();

    struct {
        Ref<Label> Balance, Sent, Name, Info;
    } _Label;
    struct {
        Ref<Node> Giving, Hearts, Reveal, Arrow;
    } _Obj;
    struct {
        Ref<Sprite> Star, Heart;
    } _Texture;
    Ref<ProgressBar> _Given;
    Ref<Tween> _Entrance, _Beat;
    std::vector<Ref<Tween>> _RevealTweens;
    Ref<Particles> _ParticleSystem;
    RoutineHandle _Completion;
    int _Cnt = 0;
};

} // namespace wl
