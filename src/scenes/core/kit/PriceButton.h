/// A button that shows what it costs: the currency's picture and an amount, under an optional caption.
#pragma once

#include "engine/scene/Component.h"
#include "scenes/core/kit/Look.h"

namespace wl {

class Button;
class Label;
class Resource;
struct Picture;

class PriceButton : public Component {
public:
    /// The price's own picture and text; "Free" alone for nothing.
    void SetPrice(const Resource& price);
    /// Without a picture the text stands alone, as "Max" does.
    void SetPrice(const Picture* icon, std::string_view text);
    /// The look that its layout gave it, or the grey one.
    void SetAvailable(bool available);

    Button& GetButton() const { return *_Button; }
    Label& Amount() const { return *_Amount; }
    /// Throws unless its layout gave it one.
    Label& Caption() const { return *_Caption; }

private:
    /// `look`.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;

    ButtonLook _Look = ButtonLook::primary;
    Ref<Button> _Button;
    Ref<Sprite> _Icon;
    Ref<Label> _Amount, _Caption;
};

} // namespace wl
