#include "scenes/online/chat/BlockMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BlockMgr);
WL_ELEMENT(BlockItem);

void BlockMgr::Show()
{
    Open([this] { SetScroll(); });
}

void BlockMgr::SetScroll()
{
    ScrollSet(AllLists, Player::CntBlock(), true);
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
