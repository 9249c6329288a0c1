/// The profile pictures, of which the player picks one and pays to use it.
#pragma once

#include "scenes/meta/profile/MyInfoTab.h"

#include <optional>

namespace wl {

class ProfileTab : public MyInfoTab {
public:
    void SetScreen() override;
    void SetProfileIDX(int profile);
    /// It is the pick, and not the picture in use.
    bool IsPicked(int profile) const;

private:
    void Bind(Layout& layout) override;
    void Click_Change();

    Ref<DynamicScroll> _List;
    Ref<PriceButton> _Change;
    std::optional<int> _ProfileIDX;
};

class ProfileItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    ProfileTab& Tab() const;
    void OnClick();

    Ref<Sprite> _Picture;
    Ref<Node> _InUse, _Picked;
    Placement _OverMark; ///< Where the portrait stands above the mark of the one in use.
};

} // namespace wl
