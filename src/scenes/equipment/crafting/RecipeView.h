/// A product above its ingredients, with a count and the buttons that change it. A tap on a picture opens its tooltip.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class RecipeView : public Component {
public:
    void SetRecipe(const Resource& product);
    /// `format` takes what is held of an ingredient, and what `count` products need of it; `caption` is the key of
    /// the line that says so under the ingredients, or empty for none. Where the product `spends` its ingredients,
    /// what is held of one is red when it is too little for the count, or for one product at a count of 0.
    void SetAmounts(std::string_view format, double count, std::string_view caption, bool spends = true);
    void SetCount(double count);
    void Celebrate();

private:
    void Bind(Layout& layout) override;

    Ref<RewardItem> _Product;
    Ref<Label> _Name, _Count, _Caption;
    Ref<Particles> _Sparks;
    std::vector<Ref<Node>> _Material;
    std::vector<Ref<RewardItem>> _Cells;
    std::vector<Ref<Label>> _Amounts;
    Resource _Recipe;
};

} // namespace wl
