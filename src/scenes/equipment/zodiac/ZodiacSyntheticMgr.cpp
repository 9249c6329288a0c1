/*
 * Compares a piece at one grade step with the next: name, enchant limit, main stat and, where one
 * opens, the new grade line. ZodiacGains does the comparing for whatever step it is given, which
 * lets it serve both before and after a synthesis. The popup adds the piece itself and the
 * confetti.
 */
#include "scenes/equipment/zodiac/ZodiacSyntheticMgr.h"

#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"

namespace wl {

WL_ELEMENT(ZodiacGains);
WL_ELEMENT(ZodiacSyntheticMgr);

void ZodiacGains::Bind(Layout& layout)
{
    // Filled by position, so the order must match the struct's fields in the header.
    _Label = {layout["Name"],        layout["Limit/Before"], layout["Limit/After"],  layout["Main/Name"],
              layout["Main/Before"], layout["Main/After"],   layout["NewLine/Name"], layout["NewLine/After"]};
    _NewLine = layout["NewLine"];
}

void ZodiacGains::SetItem(int id, int step)
{
    const int kind = Zodiac::GetKey(id);
    const int next = step + 1;
    // Both sides use the enchant of `id`, so the difference comes from the step alone.
    const auto mainStat = [&](int at) {
        return SystemMgr::StatString(ZodiacBaseStat::GetStatType(kind, at),
                                     ZodiacBaseStat::GetEnchantStat(id, kind, at));
    };
    _Label.Name->SetText(Zodiac::GetFullName(kind, next));
    _Label.LimitBefore->SetText(ToText(ZodiacGradeEx::GetMaxEnchant(step)));
    _Label.LimitAfter->SetText(ToText(ZodiacGradeEx::GetMaxEnchant(next)));
    _Label.Stat->SetKey(NameOf(ZodiacBaseStat::GetStatType(kind, step)));
    _Label.StatBefore->SetText(mainStat(step));
    _Label.StatAfter->SetText(mainStat(next));

    // A step without stars is the first of its grade.
    const int line = ZodiacGradeEx::GetGrade(next) - Zodiac::FirstLineGrade;
    const bool opensLine = ZodiacGradeEx::GetStar(next) == 0 && line >= 0;
    _NewLine->SetActive(opensLine);
    if (!opensLine)
        return;
    const Stat stat = Zodiac::GetStatType(kind, line);
    _Label.Line->SetKey(NameOf(stat));
    _Label.LineValue->SetText(SystemMgr::StatString(stat, Zodiac::GetStatValue(kind, line)));
}

void ZodiacSyntheticMgr::Bind(Layout& layout)
{
    _Zodiac = layout["Piece"];
    _Gains = layout["Gains"];
    _Confetti = layout["Confetti"];
}

void ZodiacSyntheticMgr::Show(int id)
{
    _Zodiac->SetItem(id);
    // The piece already stands at its new step, so one is taken off: at step 5 it shows 4 against
    // 5.
    _Gains->SetItem(id, Zodiac::GetGradeEx(id) - 1);
    Open();
    _Confetti->Play();
}

} // namespace wl
