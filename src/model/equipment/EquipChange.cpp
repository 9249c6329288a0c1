#include "model/equipment/EquipChange.h"

#include "model/core/SystemMgr.h"

namespace wl {

void EquipChange::Offer(DataType dataType, int key)
{
    if (SystemMgr::GetScene() == SceneName::Stage)
        _OnOffer.Emit(dataType, key);
}

} // namespace wl
