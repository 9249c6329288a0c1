/// Base of what one tab of an equipment screen shows.
#pragma once

#include "model/equipment/EquipmentEntry.h"
#include "scenes/core/Screen.h"

namespace wl {

class EquipmentScreen;

class EquipmentPanel : public Component {
public:
    void Show(const EquipmentEntry& entry)
    {
        _Entry = entry;
        SetScreen();
    }

    /// The price of its action, if that has one.
    const std::optional<Resource>& GetCost() const { return _Cost; }

protected:
    virtual void SetScreen() = 0;
    EquipmentScreen& GetScreen() const;

    EquipmentEntry _Entry;
    std::optional<Resource> _Cost;
};

} // namespace wl
