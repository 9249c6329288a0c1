/*
 * Shows one row per treasure and lets each row read the model by its own number, so the page keeps
 * no list of its own. SetScreen draws what depends on the level and the pieces, while Update keeps
 * only the craft dot current. The enchant button runs StepEnchant, which makes one attempt and
 * then redraws the row.
 */
#include "scenes/equipment/bag/TreasurePage.h"

#include "model/equipment/Treasure.h"
#include "model/equipment/UpgradeTables.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/crafting/TreasureMgr.h"

namespace wl {

WL_ELEMENT(TreasurePage);
WL_ELEMENT(TreasureItem);

void TreasurePage::SetScroll()
{
    GetNode().Get<DynamicScroll>().SetList(Treasure::GetCnt());
}

void TreasureItem::Bind(Layout& layout)
{
    // The order must match the members of _Label, which are filled by position: "Enchant/Caption"
    // is sixth and so becomes Pieces.
    _Label = {layout["Name"], layout["Stat"],   layout["Now"],
              layout["Next"], layout["Chance"], layout["Enchant/Caption"],
              layout["Limit"]};
    _Cell = layout["Cell"];
    _Enchant = layout["Enchant"];
    _Rise = layout["Rise"];
    _MakeDot = layout["Create/Dot"];
    _EnchantDot = layout["Enchant/Dot"];
    _Full = layout["Enchant/Full"];
    _Sparks = layout["Sparks"];
    layout.OnClick("Create", &TreasureItem::Click_Create);
    HoldRepeat::Bind(
        layout, "Enchant", [this] { return StepEnchant(); }, PlayClick);
}

void TreasureItem::SetScreen()
{
    const Stat stat = Treasure::GetStatType(_Num);
    const int level = Treasure::GetEnchant(_Num);
    const double pieces = Treasure::GetValue(_Num);
    const bool canRise = !Treasure::IsMaxEnchant(_Num);

    // The level stands in the place of an amount.
    _Cell->SetItem({DataType::Treasure, _Num});
    _Cell->SetAmount(CSVMgr::GetString("LV", level));
    _Label.Name->SetText(Treasure::GetName(_Num));
    _Label.Stat->SetKey(NameOf(stat));
    _Label.Now->SetText(SystemMgr::StatString(stat, Treasure::GetStatValue(_Num, 0)));
    _Label.Next->SetText(SystemMgr::StatString(stat, Treasure::GetStatValue(_Num, 1)));
    _Label.Chance->SetText(CSVMgr::GetString("Success_Rate", UpgradeTreasure::GetLvPer(level)));
    _Label.Pieces->SetText(canRise ? CSVMgr::GetString("Enchant_Count", pieces) : "");
    _Label.Limit->SetText(CSVMgr::GetString("LV_Limit", Treasure::GetUpgradeLimit(_Num)));
    SetLook(*_Enchant, ButtonLook::primary, canRise);
    _Rise->SetActive(canRise);
    // The dot needs both a level left to gain and pieces in hand: at the limit it stays off even
    // with 10 pieces.
    _EnchantDot->SetActive(canRise && pieces > 0);
    // At the limit the count is blank, and the greyed button says why it no longer works.
    _Full->SetActive(!canRise);
}

void TreasureItem::Update()
{
    _MakeDot->SetActive(Treasure::GetMakeable(_Num));
}

bool TreasureItem::StepEnchant()
{
    // Read before the attempt, because an attempt can go through without raising the level: from
    // level 4, the sparks play only if it then reads 5 or more.
    const int level = Treasure::GetEnchant(_Num);
    if (!Treasure::TryEnchant(_Num))
        return false;
    if (Treasure::GetEnchant(_Num) > level)
        _Sparks->Play();
    // Drawn again whether or not the level rose, since the attempt may have changed the number of
    // pieces.
    SetScreen();
    return true;
}

void TreasureItem::Click_Create()
{
    PlayClick();
    TreasureMgr::Instance().Show({DataType::Treasure, _Num});
}

} // namespace wl
