/// The two panels that take turns above the bag's list of zodiac pieces. They only draw; their page takes their taps.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacGains;
class ZodiacSelection;
class ZodiacSlotItem;

/// The six slots, with the attack and the health that they add up to.
class ZodiacWornPanel : public Component {
public:
    void SetScreen();

private:
    void Bind(Layout& layout) override;

    std::vector<Ref<ZodiacSlotItem>> _ZodiacSlotItem;
    Ref<Label> _Attack, _Health;
};

/// The main piece before and after, its materials, and what it takes and gains.
class ZodiacSynthesisPanel : public Component {
public:
    void SetScreen(const ZodiacSelection& selection);

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Instruction, _Details;
    Ref<ZodiacSlotItem> _Main, _Preview;
    std::vector<Ref<Node>> _MaterialFrames;
    std::vector<Ref<ZodiacSlotItem>> _Materials;
    Ref<ZodiacGains> _Gains;
    Ref<Label> _Requirement;
};

} // namespace wl
