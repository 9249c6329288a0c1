/*
 * Shows the chosen option's text and a menu with one row per option. `Load` reads the prefab's
 * name and `Bind` finds the nodes, so both must come before `SetOptions`. A click opens the menu;
 * a pick, a click on "Outside" or disabling closes it.
 */
#include "engine/ui/DropDown.h"

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/ui/Label.h"

namespace wl {

WL_ELEMENT(DropDown);

void DropDown::Load(Attributes& attributes)
{
    Button::Load(attributes);
    _OptionPrefab = attributes.Require<std::string>("option");
}

void DropDown::Bind(Layout& layout)
{
    _Value = layout["Value"];
    _Menu = layout["Menu"];
    _Rows = layout["Options"];
    const Action fold = [this] { _Menu->SetActive(false); };
    layout.OnClick("Outside", fold);
    _OnClick = [this, fold] {
        _Menu->SetActive(true);
        Input::InterceptBack(*_Menu, fold);
    };
}

void DropDown::OnDisable()
{
    _Menu->SetActive(false);
}

void DropDown::SetOptions(std::vector<std::string> options)
{
    _Options = std::move(options);
    _Rows->DestroyChildren();
    for (int i = 0; i < std::ssize(_Options); ++i) {
        Node& row = Instantiate(_OptionPrefab, *_Rows);
        row.SetName("Option" + std::to_string(i));
        row.Get<Label>().SetText(_Options[i]);
        row.Get<Button>()._OnClick = [this, i] { Pick(i); };
    }
}

// `at` throws on an index out of range before `_Selected` changes. Unlike a pick, this does not
// call `_OnChange`.
void DropDown::Select(int index)
{
    _Value->SetText(_Options.at(index));
    _Selected = index;
}

void DropDown::Pick(int index)
{
    _Menu->SetActive(false);
    // Comes before `_OnChange`, so the handler already finds the new selection.
    Select(index);
    if (_OnChange)
        _OnChange(index);
}

} // namespace wl
