/// The cell that shows a zodiac piece anywhere, and the list rows of the bag's zodiac page.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacSlotItem : public Component {
public:
    /// With `synthetic`, as the piece will be one step higher.
    void SetItem(int id, bool synthetic = false);
    /// Shows the piece, or hides itself for the id 0.
    void SetOrHide(int id);
    /// A kind at a step, whoever owns it; `caption` stands in place of the enchant.
    void SetKind(int kind, int step, std::string_view caption);
    /// That of the last `SetItem`.
    int GetID() const { return _ID; }
    RewardItem& GetFrame() const { return *_Frame; }
    /// Tells what the kind is, without a sound.
    void ShowToolTip() const;

private:
    void Bind(Layout& layout) override;

    Ref<RewardItem> _Frame;
    Ref<Label> _Enchant;
    Ref<Node> _EnchantPlate;
    int _ID = 0;
};

/// A tile of the bag's list of pieces.
class ZodiacItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void OnClick();

    Ref<ZodiacSlotItem> _Cell;
    Ref<Node> _Equipped, _Chosen;
};

/// One of the sums of the worn pieces' grade lines.
class ZodiacStatItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Name, _Value;
};

} // namespace wl
