#include "scenes/equipment/crafting/RecipeView.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(RecipeView);

void RecipeView::Bind(Layout& layout)
{
    _Product = layout["Product"];
    _Name = layout["Name"];
    _Count = layout["Count"];
    _Caption = layout["AmountsCaption"];
    _Sparks = layout["Sparks"];
    _Material = layout.All("Material");
    _Cells = layout.All("Material");
    _Amounts = layout.All("Material", "Held");
}

void RecipeView::SetRecipe(const Resource& product)
{
    _Recipe = product;
    _Product->SetItem(product);
    _Product->SetAmount("");
    _Name->SetText(product.GetName());
    for (int num = 0; num < std::ssize(_Material); ++num)
        _Material[num]->SetActive(num < product.GetSyntheticCnt());
    // Each picture carries what one product takes of it, which a split also gives back.
    for (int num = 0; num < product.GetSyntheticCnt(); ++num) {
        const Resource& ingredient = product.GetSynthetic(num);
        _Cells.at(num)->SetItem(ingredient);
        _Cells[num]->SetAmount("x" + SystemMgr::GetDoubleString(ingredient.GetDataValue(), true));
    }
}

void RecipeView::SetAmounts(std::string_view format, double count, std::string_view caption, bool spends)
{
    _Caption->SetActive(!caption.empty());
    if (!caption.empty())
        _Caption->SetKey(caption);
    for (int num = 0; num < _Recipe.GetSyntheticCnt(); ++num) {
        const Resource& ingredient = _Recipe.GetSynthetic(num);
        const double held = ingredient.GetCnt();
        const double needed = ingredient.GetDataValue() * count;
        _Amounts.at(num)->SetText(
            Format(format, SystemMgr::GetDoubleString(held, true), SystemMgr::GetDoubleString(needed, true)));
        // Short only of what the count shown needs, so that the colour never disagrees with the figures beside it:
        // at a count of 0 nothing is. What is only given back is never short.
        _Amounts[num]->SetColor(spends && held < needed ? Palette::Bad : Palette::Text);
    }
}

void RecipeView::SetCount(double count)
{
    _Count->SetText(ToText(count));
}

void RecipeView::Celebrate()
{
    _Sparks->Play();
}

} // namespace wl
