/// Makes an element from its ingredients, or takes it apart into them. Each tab opens with its largest count.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class RecipeView;

class SyntheticMgr : public Popup<SyntheticMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    SyntheticMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    /// The element has a recipe.
    void Show(const Resource& element);

private:
    enum Tab { Synthetic, Decomposition };

    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void TabSelect(int tab);
    double GetMost() const;
    void SetItem(double count);
    bool StepPlus();
    bool StepMinus();
    void Click_Min();
    void Click_Max();
    void Click_Confirm();

    Ref<TabStrip> _Tabs;
    Ref<RecipeView> _Recipe;
    Ref<Sprite> _Confirm;
    Ref<Label> _Quantity, _ConfirmCaption;
    Resource _Resource;
    int _Selected = Synthetic;
    double _EnableCnt = 0;
};

} // namespace wl
