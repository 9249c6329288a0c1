/*
 * Runs the zodiac tab as a small state machine whose step is held by _Selection: browsing,
 * choosing a main piece, choosing materials. Where a tap changes the step or the filter, SetZodiac
 * has the model rebuild its id list, and SetStep shows the panels and buttons that fit. A
 * synthesis waits behind an effect: Synthetic starts the wait, and SyntheticEnd does the work and
 * returns to choosing a main piece. The id list lives in Zodiac and not here, so it must be
 * rebuilt before the scroll list is given its count.
 */
#include "scenes/equipment/bag/ZodiacPage.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"
#include "scenes/equipment/zodiac/ZodiacEnchantMgr.h"
#include "scenes/equipment/zodiac/ZodiacPanels.h"
#include "scenes/equipment/zodiac/ZodiacSyntheticMgr.h"

namespace wl {

WL_ELEMENT(ZodiacPage);

ZodiacPage::ZodiacPage() : _Filter(Zodiac::AllSlots) {}

void ZodiacPage::Bind(Layout& layout)
{
    _Worn = layout["Worn"];
    _Synthesis = layout["Synthesis"];
    _List = layout["List"];
    _GradeStats = layout["Worn/Stats"];
    _Count = layout["Count"];
    _Tools = layout["Tools"];
    _MaterialHint = layout["MaterialHint"];
    _FilterIcon = layout["FilterIcon"];
    _FilterArrow = layout["FilterArrow"];
    _FilterName = layout["FilterName"];
    _FilterMenu = layout["FilterMenu"];
    _FilterMarks = layout.All("Choice", "Mark");
    _Button = {layout["Draw"], layout["Back"], layout["AllSynthetic"], layout["Synthetic"]};
    _Dot = {layout["Draw/Dot"], layout["AllSynthetic/Dot"], layout["Synthetic/Dot"]};

    layout.OnClick("Draw", BagMgr::Click_Gacha);
    layout.OnClick("Back", &ZodiacPage::Click_Back);
    layout.OnClick("AllSynthetic", &ZodiacPage::Click_AllSynthetic);
    layout.OnClick("Synthetic", &ZodiacPage::Click_Synthetic);
    layout.OnClick("Filter", &ZodiacPage::Click_Filter);
    // AllSlots is itself a choice, the last one, so the loop includes it and the layout needs
    // AllSlots + 1 choices and marks. Were it 6, there would be seven, 0 to 6.
    for (int filter = 0; filter <= Zodiac::AllSlots; ++filter)
        layout.OnClick(Numbered("Choice", filter), [this, filter] { Click_FilterChoice(filter); });
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot) {
        layout.OnClick(Numbered("Worn/Slot", slot), [this, slot] { Click_ZodiacSlot(slot); });
        BindCell(layout, Numbered("Worn/Slot", slot) + "/Cell");
    }
    for (const char* cell : {"Main", "Preview", "Material0/Cell", "Material1/Cell"})
        BindCell(layout, std::string("Synthesis/") + cell);
}

void ZodiacPage::BindCell(const Layout& layout, const std::string& path)
{
    const Ref<ZodiacSlotItem> cell = layout[path];
    // The handler keeps the cell and not an id, so a tap acts on whichever piece the cell shows at
    // that moment.
    layout.OnClick(path + "/Frame", [this, cell] { Click_Piece(*cell); });
}

void ZodiacPage::OnEnable()
{
    // The lists wait for the bag to have slid in, but what it shows on the way must not be stale.
    _Selection.Browse();
    SetStep();
}

void ZodiacPage::OnDestroy()
{
    // The busy overlay outlives the scene.
    if (_Synthesising)
        Notice::HideWaiting();
}

void ZodiacPage::Update()
{
    _Dot.Draw->SetActive(Advertise::GetWatchable(Advertise::ZodiacDraw));
    _Dot.AllSynthetic->SetActive(Zodiac::GetUpgradeable());
    _Dot.Synthetic->SetActive(Zodiac::GetUpgradeable());
}

void ZodiacPage::SetScroll()
{
    _Selection.Browse();
    SetZodiac(true);
}

void ZodiacPage::SetZodiac(bool reset)
{
    const SyntheticStep step = _Selection.GetSyntheticStep();
    // The slot filter counts only in the other two steps: the candidates for materials follow from
    // the main piece.
    if (step == SyntheticStep::ChoosingMaterials)
        Zodiac::SetMaterialList(_Selection.GetMainSelectID());
    else
        Zodiac::SetIDList(_Filter, step == SyntheticStep::ChoosingMain);
    // Worked out before SetList below reads the number of grade stats.
    Player::SetZodiacGradeStat();
    SetStep();
    _List->SetList(Zodiac::GetIDListCnt(), reset);
    _GradeStats->SetList(Player::GetZodiacGradeStatCnt());
}

void ZodiacPage::SetStep()
{
    const bool browsing = _Selection.GetSyntheticStep() == SyntheticStep::Browsing;
    const bool picking = _Selection.GetSyntheticStep() == SyntheticStep::ChoosingMaterials;
    _Worn->SetActive(browsing);
    _Worn->SetScreen();
    _Synthesis->SetActive(!browsing);
    _Synthesis->SetScreen(_Selection);

    _Tools->SetActive(!picking);
    _MaterialHint->SetActive(picking);
    _Count->SetText(Format("({0}/{1})", Zodiac::GetDataCnt(), Config::GetValue("Max_Zodiac")));
    SetFilterOpen(false);

    _Button.Draw->SetActive(browsing);
    _Button.Back->SetActive(!browsing);
    _Button.AllSynthetic->SetActive(!picking);
    // Offered while browsing, to start a synthesis, and again once the selection is complete, to
    // carry it out.
    _Button.Synthetic->SetActive(browsing || _Selection.IsComplete());
}

void ZodiacPage::SetFilterOpen(bool open)
{
    _FilterOpen = open;
    _FilterMenu->SetActive(open);
    _FilterIcon->SetSprite(Format("star_cho_icon0{0}", _Filter));
    _FilterName->SetKey(Numbered("EquipSlot", _Filter));
    _FilterArrow->SetSprite(open ? "star_cho_aro01" : "star_cho_aro02");
    for (int filter = 0; filter <= Zodiac::AllSlots; ++filter)
        _FilterMarks.at(filter)->SetActive(filter == _Filter);
}

void ZodiacPage::Click_Piece(const ZodiacSlotItem& cell)
{
    PlayClick();
    const int id = cell.GetID();
    const SyntheticStep step = _Selection.GetSyntheticStep();
    // The main piece is tested first, or a tap on it while materials are chosen would toggle it as
    // a material for itself. Instead the tap gives it up and offers the main pieces again.
    if (id == _Selection.GetMainSelectID()) {
        Reset_Synthetic();
    } else if (step == SyntheticStep::ChoosingMaterials) {
        // The candidates stay the same, so the rows are redrawn in place and the list is neither
        // rebuilt nor scrolled.
        _Selection.ToggleMaterial(id);
        SetStep();
        _List->SetScreen();
    } else if (Zodiac::IsGeneric(Zodiac::GetKey(id))) {
        // Reached only outside the choice of materials: a generic piece can be picked as a
        // material, but a tap here neither makes it the main piece nor opens its enchanting.
        cell.ShowToolTip();
    } else if (step == SyntheticStep::ChoosingMain) {
        _Selection.SetMain(id);
        SetZodiac(true);
    } else {
        ZodiacEnchantMgr::Instance().Show(id);
    }
}

void ZodiacPage::Click_ZodiacSlot(int slot)
{
    constexpr int FirstHint = 3;

    PlayClick();
    Notice::ToastKey(Numbered("UI_Zodiac_0", FirstHint + slot));
}

void ZodiacPage::Click_Filter()
{
    PlayClick();
    SetFilterOpen(!_FilterOpen);
}

void ZodiacPage::Click_FilterChoice(int filter)
{
    PlayClick();
    _Filter = filter;
    // This also closes the menu and moves the mark, by way of SetStep and SetFilterOpen.
    SetZodiac(true);
}

void ZodiacPage::Click_Back()
{
    PlayClick();
    SetScroll();
}

void ZodiacPage::Click_Synthetic()
{
    PlayClick();
    if (_Selection.IsComplete())
        Synthetic();
    else
        Reset_Synthetic();
}

void ZodiacPage::Reset_Synthetic()
{
    _Selection.ChooseMain();
    SetZodiac(true);
}

void ZodiacPage::Synthetic()
{
    constexpr double EffectSeconds = 3.5;

    // A second call while the effect runs ends here, so one synthesis schedules one SyntheticEnd.
    if (std::exchange(_Synthesising, true))
        return;
    Notice::ShowWaiting(true);
    AnimationMgr::Instance().Show(AnimationMgr::StarSpin);
    // Nothing is synthesised until this fires, so _Selection has to keep its pieces for those 3.5
    // seconds.
    Invoke("SyntheticEnd", EffectSeconds, [this] { SyntheticEnd(); });
}

void ZodiacPage::SyntheticEnd()
{
    _Synthesising = false;
    if (_Selection.Synthesise()) {
        ResourceMgr::PlayFX("StarMakeComplete");
        // Shown before Reset_Synthetic, which begins a new choice of main piece, while the
        // selection still gives the id the popup needs.
        ZodiacSyntheticMgr::Instance().Show(_Selection.GetMainSelectID());
    }
    // Runs after a failed synthesis too. The overlay is lifted only once the list has been
    // rebuilt.
    Reset_Synthetic();
    Notice::HideWaiting();
}

void ZodiacPage::Click_AllSynthetic()
{
    PlayClick();
    Notice::TwoButton({}, WhileAlive(*this, [this] { AllSynthetic(); }), "Guidance", "Synthetic_Zodiac04", "cancel",
                      "Accept");
}

void ZodiacPage::AllSynthetic()
{
    Zodiac::AllSynthetic();
    SetZodiac(true);
    Zodiac::CheckUpgradable();
}

} // namespace wl
