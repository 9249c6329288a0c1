/*
 * Draws a zodiac piece or kind in a cell and fills the rows of the bag's zodiac page. For an owned
 * piece, SetItem keeps the id, works out kind, step and caption, and leaves the drawing to
 * SetKind. The list rows take their entry from `_Num`, and ZodiacItem finds its page by searching
 * upward, so it needs a ZodiacPage above it.
 */
#include "scenes/equipment/zodiac/ZodiacCells.h"

#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/bag/ZodiacPage.h"

namespace wl {

WL_ELEMENT(ZodiacSlotItem);
WL_ELEMENT(ZodiacItem);
WL_ELEMENT(ZodiacStatItem);

void ZodiacSlotItem::Bind(Layout& layout)
{
    _Frame = layout["Frame"];
    _Enchant = layout["Level"];
    _EnchantPlate = layout["LevelPlate"];
}

void ZodiacSlotItem::SetItem(int id, bool synthetic)
{
    _ID = id;
    const int kind = Zodiac::GetKey(id);
    // A piece at step 4 with enchant 12 shows step 4 and "+12"; with `synthetic`, step 5 and still
    // "+12". A generic kind passes no caption, which hides the plate.
    SetKind(kind, Zodiac::GetGradeEx(id) + (synthetic ? 1 : 0),
            Zodiac::IsGeneric(kind) ? "" : Format("+{0}", Zodiac::GetEnchant(id)));
}

void ZodiacSlotItem::SetOrHide(int id)
{
    // Hiding leaves `_ID` and the picture as they were, so GetID still answers with the last piece
    // shown.
    SetActive(id > 0);
    if (id > 0)
        SetItem(id);
}

void ZodiacSlotItem::SetKind(int kind, int step, std::string_view caption)
{
    _Frame->SetItem({DataType::Zodiac, kind, double(step)});
    _Enchant->SetText(caption);
    _EnchantPlate->SetActive(!caption.empty());
    _Frame->KeepClear(nullptr, &*_EnchantPlate);
}

void ZodiacSlotItem::ShowToolTip() const
{
    ToolTipMgr::Instance().Show(GetNode().ScreenPosition(), {DataType::Zodiac, _Frame->GetResource().GetDataKey()});
}

void ZodiacItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    _Equipped = layout["Equipped"];
    _Chosen = layout["Chosen"];
    layout.OnClick("Cell/Frame", &ZodiacItem::OnClick);
}

void ZodiacItem::SetScreen()
{
    const int id = Zodiac::GetDataID(_Num);
    _Cell->SetItem(id);
    _Equipped->SetActive(Player::CheckZodiacEquip(id));
    _Chosen->SetActive(GetNode().FindAbove<ZodiacPage>()->GetSelection().Contains(id));
    // Reads the mark set just above, so the two must stay in this order.
    _Cell->GetFrame().SetSelected(_Chosen->IsActive());
}

void ZodiacItem::OnClick()
{
    GetNode().FindAbove<ZodiacPage>()->Click_Piece(*_Cell);
}

void ZodiacStatItem::Bind(Layout& layout)
{
    _Name = layout["Name"];
    _Value = layout["Value"];
}

void ZodiacStatItem::SetScreen()
{
    const Stat stat = Player::GetZodiacGradeStatType(_Num);
    _Name->SetKey(NameOf(stat));
    _Value->SetText(SystemMgr::StatString(stat, Player::GetZodiacGradeStatValue(stat)));
}

} // namespace wl
