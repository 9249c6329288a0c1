/*
 * Draws a zodiac card either for an owned piece, with its real enchant level, or for a mere kind
 * and grade step, as at level 0. SetPiece() and SetKind() each work out the main stat's value and
 * share SetScreen() for the rest. They differ in the next value, which only a kind shows.
 */
#include "scenes/equipment/zodiac/ZodiacCard.h"

#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"

namespace wl {

WL_ELEMENT(ZodiacCard);
WL_ELEMENT(ZodiacInfoMgr);

void ZodiacCard::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Level"], layout["Main/Name"], layout["Main/Now"], layout["Main/Next"]};
    _Cell = layout["Cell"];
    _Shine = layout["Shine"];
    _Progress = layout["Progress"];
    _Arrow = layout["Main/Arrow"];
    _GradeStat = layout.All("Line", "Stat");
    _GradeStatValue = layout.All("Line", "Value");
    _LockObj = layout.All("Line", "Lock");
}

void ZodiacCard::SetPiece(int id)
{
    const int kind = Zodiac::GetKey(id);
    const int step = Zodiac::GetGradeEx(id);
    _Cell->SetItem(id);
    SetScreen(kind, step, Zodiac::GetEnchant(id), ZodiacBaseStat::GetEnchantStat(id, kind, step));
    // An owned piece shows its current value alone. SetScreen() does not touch the arrow or the
    // next value, so they are hidden here.
    _Arrow->SetActive(false);
    _Label.Next->SetActive(false);
}

void ZodiacCard::SetKind(int kind, int step)
{
    const double value = ZodiacBaseStat::GetStatValue(kind, step);
    _Cell->SetKind(kind, step, "");
    SetScreen(kind, step, 0, value);
    // The next value is one rise above the base: a base of 10 with a rise of 2 shows 12.
    _Label.Next->SetText(
        SystemMgr::StatString(ZodiacBaseStat::GetStatType(kind, step), value + ZodiacBaseStat::GetUpValue(kind, step)));
}

void ZodiacCard::SetScreen(int kind, int step, int enchant, double value)
{
    const int limit = ZodiacGradeEx::GetMaxEnchant(step);
    const int grade = ZodiacGradeEx::GetGrade(step);
    const Stat stat = ZodiacBaseStat::GetStatType(kind, step);
    _Label.Name->SetText(Zodiac::GetFullName(kind, step));
    _Label.Level->SetText(Format("{0}/{1}", enchant, limit));
    // Level 3 of 20 fills 0.15 of the bar. The cast avoids integer division, and a limit of 0 is
    // taken as 1 so that nothing is divided by zero.
    _Progress->SetValue(double(enchant) / std::max(limit, 1));
    _Shine->SetColor(Palette::Grade(grade));
    _Label.Stat->SetKey(NameOf(stat));
    _Label.Now->SetText(SystemMgr::StatString(stat, value));
    SetGradeValue(kind, grade);
}

void ZodiacCard::SetGradeValue(int kind, int grade)
{
    for (int line = 0; line < Zodiac::GradeLineCnt; ++line) {
        const Stat stat = Zodiac::GetStatType(kind, line);
        _GradeStat.at(line)->SetKey(NameOf(stat));
        _GradeStatValue.at(line)->SetText(SystemMgr::StatString(stat, Zodiac::GetStatValue(kind, line)));
        _LockObj.at(line)->SetActive(grade < Zodiac::FirstLineGrade + line);
    }
}

void ZodiacInfoMgr::Show(int kind, int step)
{
    GetNode().Get<ZodiacCard>().SetKind(kind, step);
    Open();
}

} // namespace wl
