/// The timed offers, a page each. It opens by itself when one begins, which may be in any scene.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class PackageView;

class TimePackageMgr : public Popup<TimePackageMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    TimePackageMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    /// Does nothing when there is no such page, as when the last offer has just run out.
    void Show(int selected);

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScreen();
    const std::string& GetProduct() const { return _TimePackage.at(_Selected); }
    void Click_Page(int step);
    void Click_Buy();

    Ref<PackageView> _View;
    Ref<PriceButton> _Buy;
    Ref<Label> _RemainTime;
    Ref<Node> _Left, _Right;
    std::vector<std::string> _TimePackage; ///< The offers as they stood when it opened.
    int _Selected = 0;
};

} // namespace wl
