/// The line between the equipment tables, which decide that something new is worth wearing, and the prompt on the main
/// stage that offers it.
#pragma once

#include "base/Signal.h"
#include "model/core/DataType.h"

namespace wl {

class EquipChange {
public:
    /// Takes a rod's key, an artifact's id or a zodiac piece's id. Away from the main stage the offer is dropped.
    static void Offer(DataType dataType, int key);
    /// Whether the piece that was offered is still there: a removed piece's id goes to the next new one.
    static bool IsStillHeld(int id, int kind);
    /// Puts an offered zodiac piece on, or tells the player why not.
    static bool AcceptZodiac(int id, int kind);

    /// The prompt shows a card. A rod or an artifact is offered just before its first copy is stored.
    static inline Signal<DataType, int> _OnOffer;
    /// The prompt answers with the piece on its zodiac card while that is pending, else 0.
    static inline Query<int()> _PendingZodiac;
};

} // namespace wl
