#include "scenes/online/chat/BlockMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BlockMgr);
WL_ELEMENT(BlockItem);

void BlockMgr::Bind(Layout& layout)
{
    _Board = layout["Board"];
}

void BlockMgr::Show()
{
    Open([this] { SetScroll(); });
}

void BlockMgr::SetScroll()
{
    const int rows = Player::CntBlock();
    ScrollSet(AllLists, rows, true);
    // A short list ends under its last row rather than over an empty box; an empty one keeps room for its note.
    constexpr float Row = 96, Spacing = 8, Margin = 12, Page = 408, Least = 260;
    _Board->SetHeight(rows == 0 ? Least
                                : std::min(static_cast<float>(rows) * (Row + Spacing) - Spacing + 2 * Margin, Page));
}

void BlockItem::Bind(Layout& layout)
{
    _Name = layout["Name"];
    layout.OnClick("Release", &BlockItem::Click_Release);
}

void BlockItem::SetScreen()
{
    _Name->SetText(Player::GetBlockName(_Num));
}

void BlockItem::Click_Release()
{
    PlayClick();
    Player::ResetBlock(_Num);
    BlockMgr::Instance().SetScroll();
}

} // namespace wl
