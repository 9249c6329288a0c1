/// Crafts pieces of a treasure. The count stays at 1 or more for as long as one can be made.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class RecipeView;

class TreasureMgr : public Popup<TreasureMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    TreasureMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show(const Resource& treasure);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    int GetLeast() const;
    bool StepPlus();
    bool StepMinus();
    void Click_Min();
    void Click_Max();
    void Click_Make();

    Ref<RecipeView> _Recipe;
    Ref<Sprite> _Make;
    Ref<Label> _Quantity;
    Resource _Treasure;
    int _EnableCnt = 0;
};

} // namespace wl
