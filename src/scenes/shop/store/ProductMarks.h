/// The small marks that several screens put on a product: its badge, and the cover of one that has to be waited for.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

/// "1+1" on a first purchase, or the figure of a sale.
class ProductBadge : public Component {
public:
    /// Hides itself for a product with neither.
    void SetProduct(const std::string& productID);
    void SetRecommended();

private:
    void Bind(Layout& layout) override;
    void Show(std::string_view sprite, std::string_view text, bool isSale);

    Ref<Sprite> _Sprite;
    Ref<Label> _Text;
    Ref<Node> _Value;
};

/// Covers its parent, and counts down, while a limit that is a charge item or a buff forbids the purchase.
class LimitCover : public Component {
public:
    void SetLimit(const Resource& limit);

private:
    void Bind(Layout& layout) override;
    void Update() override;

    Ref<Node> _Cover;
    Ref<Label> _Time;
    Ref<Sprite> _Icon;
    Resource _Limit;
};

/// Whether this is the limit of one of the two free gifts, and that gift is waiting.
bool IsFreeGiftWaiting(const Resource& limit);
/// Whether either is.
bool IsFreeGiftWaiting();

} // namespace wl
