/// A line of text that the player types. It drives the labels "Value" and "Hint" and the node "Caret" that it holds.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"

namespace wl {

class Label;

class TextInput : public Sprite, private KeyboardTarget {
public:
    /// UTF-8, without what an input method is still composing.
    std::string Text() const { return _Before + _After; }
    /// Reports nothing.
    void SetText(const std::string& text);
    /// In characters; 0 sets none.
    void SetLimit(int limit) { _Limit = limit; }
    void Focus();

    Action _OnChange;
    /// The player pressed Enter.
    Action _OnSubmit;

    bool TakesPointer() const override { return true; }
    bool Clips() const override { return true; }
    void PointerPress(const PointerEvent&) override { Focus(); }

private:
    /// A sprite's, and `limit`.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void OnDisable() override;
    void LateUpdate() override;

    void Type(const std::string& text) override;
    void Compose(const std::string& text) override;
    void PressKey(Key key) override;
    void LoseKeyboard() override;
    void Insert(const std::string& text);
    void Redraw();

    Ref<Label> _Value, _Hint;
    Ref<Node> _Caret;
    std::string _Before, _Composing, _After; ///< The caret stands after what is being composed.
    int _Limit = 0;
};

} // namespace wl
