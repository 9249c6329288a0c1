/// One product in full, for the screens that ask before it is bought: picture, contents, price and small print.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class ProductBadge;

class PackageView : public Component {
public:
    void SetProduct(const std::string& productID, const std::vector<Resource>& rewards);

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Name, Description, Note;
    } _Label;
    Ref<Sprite> _Picture;
    Ref<ProductBadge> _Badge;
    Ref<PriceButton> _Buy;
    std::vector<Ref<Node>> _Slots;
    std::vector<Ref<RewardItem>> _Cells;
    std::vector<Ref<Label>> _Names, _Amounts;
    /// The tags of the rewards that repeat one listed before them, which the package gives on top.
    std::vector<Ref<Node>> _Extras;
};

} // namespace wl
