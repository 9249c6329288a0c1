/// The season passes: a button for each, and the ladder of the selected one with its free and its paid track.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class PassMgr : public Popup<PassMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    PassMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    void Select(int num);
    int GetSelected() const { return _Selected; }
    const std::string& GetPass() const { return GetPass(_Selected); }
    const std::string& GetPass(int num) const { return _PassList.at(num); }

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetPass();
    void Give(const std::string& productID);
    void Click_Receive();
    void Click_Special();

    struct {
        Ref<Label> Name, Description, Value;
    } _Label;
    Ref<Sprite> _Banner, _Receive;
    Ref<PriceButton> _Buy;
    Ref<Sprite> _BuyFace;
    /// The two lines of each track's head: the paid one's take the free one's plain lettering once bought.
    struct {
        Ref<Label> FreeCaption, FreePrice, Caption, Price;
    } _Head;
    float _CaptionOutline = 0, _PriceOutline = 0;
    Ref<DynamicScroll> _Passes, _Steps;
    std::vector<std::string> _PassList;
    int _Selected = 0;
};

} // namespace wl
