/// The bag's zodiac gear: what is worn, the list of pieces with its slot filter, and the steps of a synthesis, during
/// which the same list offers first the main piece and then its materials.
#pragma once

#include "model/equipment/ZodiacSelection.h"
#include "scenes/equipment/bag/BagPage.h"

namespace wl {

class ZodiacSlotItem;
class ZodiacSynthesisPanel;
class ZodiacWornPanel;

class ZodiacPage : public BagPage {
public:
    ZodiacPage();

    /// Goes back to browsing.
    void SetScroll() override;
    /// Lists and draws everything anew; `reset` also scrolls to the start.
    void SetZodiac(bool reset);
    const ZodiacSelection& GetSelection() const { return _Selection; }
    /// A tap on a piece: in the list, in its slot or in the synthesis panel.
    void Click_Piece(const ZodiacSlotItem& cell);

private:
    void Bind(Layout& layout) override;
    void BindCell(const Layout& layout, const std::string& path);
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void SetStep();
    void SetFilterOpen(bool open);
    void Reset_Synthetic();
    void Synthetic();
    void SyntheticEnd();
    void AllSynthetic();

    void Click_ZodiacSlot(int slot);
    void Click_Filter();
    void Click_FilterChoice(int filter);
    void Click_Synthetic();
    void Click_AllSynthetic();
    void Click_Back();

    Ref<ZodiacWornPanel> _Worn;
    Ref<ZodiacSynthesisPanel> _Synthesis;
    Ref<DynamicScroll> _List, _GradeStats;
    Ref<Label> _Count, _FilterName;
    Ref<Sprite> _FilterIcon, _FilterArrow;
    Ref<Node> _Tools, _MaterialHint, _FilterMenu;
    std::vector<Ref<Node>> _FilterMarks;
    struct {
        Ref<Node> Draw, Back, AllSynthetic, Synthetic;
    } _Button;
    struct {
        Ref<Node> Draw, AllSynthetic, Synthetic;
    } _Dot;

    ZodiacSelection _Selection;
    int _Filter;
    bool _FilterOpen = false;
    bool _Synthesising = false;
};

} // namespace wl
