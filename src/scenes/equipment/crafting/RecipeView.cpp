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
    // The figures under the pictures say what is held and needed: a picture carries no count of its own.
    for (int num = 0; num < product.GetSyntheticCnt(); ++num) {
        _Cells.at(num)->SetItem(product.GetSynthetic(num));
        _Cells[num]->SetAmount("");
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
