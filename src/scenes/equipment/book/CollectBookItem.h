/// An entry of the collection book. It follows its state, since fishing goes on. A tap claims its reward if that waits,
/// and otherwise opens its card.
#pragma once

#include "model/equipment/CollectBook.h"
#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class CollectBookItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetRank();
    std::string GetName(bool owned) const;
    void OnClick();
    void ShowInfo() const;

    Ref<RewardItem> _Cell;
    struct {
        Ref<Sprite> Card, Frame, Picture, RankBox, TopRankBox;
    } _Sprite;
    Ref<Label> _Name;
    Ref<Node> _Cover, _Dot;
    BookEntry _Entry;
    Drawn<int> _State;
};

} // namespace wl
