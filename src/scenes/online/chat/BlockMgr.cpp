#include "scenes/online/chat/BlockMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BlockMgr);
WL_ELEMENT(BlockItem);

namespace {
/// An empty list keeps this much of its board, for its note.
constexpr float EmptyBoard = 260;
} // namespace

void BlockMgr::Bind(Layout& layout)
{
    _Board = layout["Board"];
    _List = layout["List"];
    _FullBoard = _Board->GetPlacement()._Height.value_or(_Board->Size().y);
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
    _Board->SetHeight(rows == 0 ? EmptyBoard : std::min(_List->RowsLength(), _FullBoard));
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
