/// A value and, behind an arrow, what an upgrade would make of it; optionally under a name.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class StatChange : public Component {
public:
    /// Throws unless its layout gave it a name.
    void SetName(std::string_view name);
    void Set(std::string_view now, std::string_view next);
    /// For a value that cannot rise.
    void SetFinal(std::string_view value) { Set({}, value); }

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Name, Now, Next;
    } _Label;
    Ref<Node> _Arrow;
};

} // namespace wl
