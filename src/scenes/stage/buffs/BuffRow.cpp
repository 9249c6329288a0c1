/*
 * Binds and fills the parts common to both kinds of buff row, and words the time left.
 */
#include "scenes/stage/buffs/BuffRow.h"

#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"

namespace wl {

void BuffRow::BindBuff(Layout& layout)
{
    _Icon = layout["Buff/Icon"];
    _Name = layout["Buff/Name"];
    _Desc = layout["Buff/Desc"];
}

void BuffRow::SetBuff(int key)
{
    _BuffKey = key;
    _Icon->SetPicture(Buff::GetTexture(key, Buff::ListIcon));
    _Name->SetText(Buff::GetName(key));
    _Desc->SetText(Buff::GetDesc(key));
}

std::string GetBuffTimeText(int key, int units)
{
    // Tests the buff's whole duration, not what is left: only a duration of 0 reads as unlimited.
    return Buff::GetTime(key) == 0 ? CSVMgr::GetString("Unlimited") : SystemMgr::GetTime(Buff::GetBuffTime(key), units);
}

} // namespace wl
