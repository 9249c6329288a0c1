/// Reveals its label letter by letter: `<Label class="Typewriter" speed="30"/>`.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Label;

class Typewriter : public Component {
public:
    /// Starts on the text that the label has now.
    void ResetToBeginning();
    /// Shows the rest at once, and reports the end.
    void Finish();

    Action _OnFinished;

private:
    /// `speed`, in letters a second.
    void Load(Attributes& attributes) override;
    void Update() override;

    Ref<Label> _Label;
    float _Speed = 30;
    float _Shown = 0;
    bool _Typing = false;
};

} // namespace wl
