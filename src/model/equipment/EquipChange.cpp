/*
 * Passes offers of new equipment on to the prompt and puts on a zodiac piece that the player
 * accepts. A piece is named by id and kind together, because it may have gone by the time the
 * answer comes.
 */
#include "model/equipment/EquipChange.h"

#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/StageLock.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Zodiac.h"

namespace wl {

void EquipChange::Offer(DataType dataType, int key)
{
    if (SystemMgr::GetScene() == SceneName::Stage)
        _OnOffer.Emit(dataType, key);
}

bool EquipChange::IsStillHeld(int id, int kind)
{
    // The id must be live before its kind is read, and the kind then tells the offered piece from
    // a later one that took over its id.
    return Zodiac::IsLive(id) && Zodiac::GetKey(id) == kind;
}

bool EquipChange::AcceptZodiac(int id, int kind)
{
    if (ZodiacLock.IsLocked()) {
        Notice::Toast(ZodiacLock.Describe());
        return false;
    }
    if (!IsStillHeld(id, kind)) {
        Notice::ToastKey("Change_Equip_msg_3");
        return false;
    }
    CounterFacts::Report(Stat::Equip_Zodiac, 1);
    Player::SetZodiacSlot(ToInt(Zodiac::GetEquipSlot(kind)), id);
    Player::SetZodiacGradeStat();
    return true;
}

} // namespace wl
