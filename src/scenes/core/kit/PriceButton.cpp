/*
 * Shows a price as an icon and a text: the Resource overload decides what to show, and the other
 * one draws it.
 */
#include "scenes/core/kit/PriceButton.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/core/Resource.h"
#include "model/online/CSVMgr.h"

namespace wl {

WL_ELEMENT_AS(PriceButton, "PriceTag");

void PriceButton::Load(Attributes& attributes)
{
    attributes.Read("look", _Look);
}

void PriceButton::Bind(Layout& layout)
{
    _Button = layout["."];
    _Icon = layout["Icon"];
    _Amount = layout["Amount"];
    _Caption = layout.Optional("Caption");
}

void PriceButton::SetPrice(const Resource& price)
{
    // Only an Item or Element can read as free: at 0 or below it shows the word without an icon,
    // while other types keep their own text.
    const bool paidIn = price.GetDataType() == DataType::Item || price.GetDataType() == DataType::Element;
    if (paidIn && price.GetDataValue() <= 0)
        SetPrice(nullptr, CSVMgr::GetString("Free"));
    else
        SetPrice(price.GetTexture(), price.GetString());
}

void PriceButton::SetPrice(const Picture* icon, std::string_view text)
{
    _Icon->SetPicture(icon);
    // A null picture hides the icon, as for a free price.
    _Icon->SetActive(_Icon->GetPicture() != nullptr);
    _Amount->SetText(text);
}

void PriceButton::SetAvailable(bool available)
{
    SetLook(*_Button, _Look, available);
}

} // namespace wl
