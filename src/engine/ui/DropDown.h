/// A button that shows the chosen one of several texts, and unfolds the others. It drives the label "Value", the node
/// "Menu" with the button "Outside", and the column "Options", whose rows come from the prefab named by `option`.
#pragma once

#include "engine/ui/Button.h"

namespace wl {

class Label;

class DropDown : public Button {
public:
    void SetOptions(std::vector<std::string> options);
    /// Reports nothing.
    void Select(int index);
    int Selected() const { return _Selected; }

    /// Called when the player has picked one, the same one too.
    std::function<void(int)> _OnChange;

private:
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void OnDisable() override;
    void Pick(int index);

    std::string _OptionPrefab;
    Ref<Label> _Value;
    Ref<Node> _Menu, _Rows;
    std::vector<std::string> _Options;
    int _Selected = -1;
};

} // namespace wl
