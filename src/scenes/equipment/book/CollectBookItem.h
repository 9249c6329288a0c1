/// An entry of the collection book. It follows its state, since fishing goes on. A tap claims its reward if that waits,
/// and otherwise opens its card.
#pragma once

#include "model/equipment/CollectBook.h"
#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

#include <span>

namespace wl {

class CollectBookItem : public DynamicScrollItem {
public:
    void SetScreen() override;
    /// How much taller its card must be, or may be shorter, for the longest name that these entries show now to stand
    /// whole in the room under the picture. The card's own name stays as it was.
    float RoomToAdd(std::span<const BookEntry> entries);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetRank();
    static std::string GetName(const BookEntry& entry, bool owned);
    void OnClick();
    void ShowInfo() const;

    Ref<RewardItem> _Cell;
    struct {
        Ref<Sprite> Card, Frame, Picture, RankBox, TopRankBox;
    } _Sprite;
    Ref<Label> _Name;
    Ref<Node> _TopRank, _Cover, _Dot;
    BookEntry _Entry;
    Drawn<int> _State;
};

} // namespace wl
