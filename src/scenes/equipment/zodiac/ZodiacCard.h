/// What there is to know of a zodiac kind at a grade step: its name, its main stat and its five grade lines, of which
/// the grade opens the first few. The enchant screen shows it for a piece, and the collection book for an entry.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacSlotItem;

class ZodiacCard : public Component {
public:
    void SetPiece(int id);
    /// Unenchanted, with what the first enchant would bring.
    void SetKind(int kind, int step);

private:
    void Bind(Layout& layout) override;
    void SetScreen(int kind, int step, int enchant, double value);
    void SetGradeValue(int kind, int grade);

    struct {
        Ref<Label> Name, Level, Stat, Now, Next;
    } _Label;
    Ref<ZodiacSlotItem> _Cell;
    Ref<Sprite> _Shine;
    Ref<ProgressBar> _Progress;
    Ref<Node> _Arrow;
    std::vector<Ref<Label>> _GradeStat, _GradeStatValue;
    std::vector<Ref<Node>> _LockObj;
};

class ZodiacInfoMgr : public Popup<ZodiacInfoMgr> {
public:
    void Show(int kind, int step);
};

} // namespace wl
