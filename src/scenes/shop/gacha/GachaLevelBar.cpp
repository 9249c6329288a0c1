#include "scenes/shop/gacha/GachaLevelBar.h"

#include "model/shop/Gacha.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(GachaLevelBar);

void GachaLevelBar::Bind(Layout& layout)
{
    _Level = layout["Level"];
    _EXP = layout["EXP"];
    _Slider = layout["Slider"];
    _Done = layout["Done"];
}

void GachaLevelBar::Set_GachaEXP(int key)
{
    const bool isMax = Gacha::GetLVMax(key);
    const int exp = Gacha::GetEXP(key);
    const int needed = Gacha::GetNeededEXP(key);
    _Level->SetText(isMax || key == GachaKey::Zodiac ? CSVMgr::GetString("LV_Max")
                                                     : CSVMgr::GetString("LV", Gacha::GetLevel(key)));
    _EXP->SetText(isMax ? CSVMgr::GetString("Max") : fmt::format("{}/{}", exp, needed));
    _Slider->SetValue(static_cast<double>(exp) / needed);
    // A full bar, at the top level or with the zodiac's bonus to claim, reads as done rather than as overfilled.
    _Done->SetActive(isMax || exp >= needed);
}

} // namespace wl
