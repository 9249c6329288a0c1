/// Tries costumes and rod skins on, and wears the picked pair. The picks last only while the tab is shown.
#pragma once

#include "model/core/DataType.h"
#include "scenes/meta/profile/MyInfoTab.h"

namespace wl {

class SkinModel;

class SkinTab : public MyInfoTab {
public:
    void SetScreen() override;

    /// The kind of skin that the list shows, and the key in each of its rows.
    DataType GetType() const { return IsRod() ? DataType::FishingRodSkin : DataType::Skin; }
    int GetSkin(int num) const { return _SkinList.at(num); }
    bool IsRod() const;

    int GetPick() const { return IsRod() ? _FishingRodSkinKey : _CostumeSkinKey; }
    /// Puts the skin of this row on the preview, and brings the row whole into view.
    void Pick(int key, int row);

private:
    enum Kind { Costumes, RodSkins };

    void Bind(Layout& layout) override;
    void SkinTab_Select(int kind);
    void SetPreview();
    void Click_Equip();

    Ref<TabStrip> _Kinds;
    Ref<SkinModel> _Preview;
    Ref<DynamicScroll> _List;
    Ref<Node> _Equip;
    std::vector<int> _SkinList;
    int _CostumeSkinKey = 0;
    int _FishingRodSkinKey = 0;
};

/// A row of either list.
class SkinItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    SkinTab& Tab() const;
    template <class Table>
    void SetSkin(int worn);
    void Click_Detail();
    void Click_Equip();

    struct {
        Ref<Label> Name, Period;
    } _Label;
    Ref<Sprite> _Card;
    Ref<RewardItem> _Picture;
    Ref<Button> _Select;
    Ref<Node> _Cover, _CoverNote, _Worn;
    int _Key = 0;
    bool _Owned = false;
};

} // namespace wl
