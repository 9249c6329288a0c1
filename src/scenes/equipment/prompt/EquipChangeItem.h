/// One card of the equip prompt. A tap equips what it offers, and a tap on its picture tells what that is.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class EquipChangeItem : public Component {
public:
    /// Takes a rod's key, an artifact's id or a zodiac piece's id, and makes the card pending.
    void SetItem(DataType dataType, int dataKey);
    int GetDataKey() const { return _DataKey; }
    bool IsPending() const { return _Pending; }
    void SetPending(bool pending);

private:
    void Bind(Layout& layout) override;
    void OnEnable() override;
    void OnClick();
    void Click_Item();
    bool Equip() const;

    Ref<Sprite> _Card, _RankBox;
    Ref<Label> _Rank;
    Ref<RewardItem> _Picture;
    Ref<Tween> _Entrance;
    int _DataKey = 0;
    Resource _Offer; ///< For a zodiac piece: its kind and grade step when it was offered.
    bool _Pending = false;
};

} // namespace wl
