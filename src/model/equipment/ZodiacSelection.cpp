/*
 * Keeps the choices of a synthesis and carries it out. The main piece's step decides how many
 * cells may be filled, so it is chosen first. The materials are checked again at the end, since
 * the pieces can change in the meantime.
 */
#include "model/equipment/ZodiacSelection.h"

#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"

#include <span>

namespace wl {

bool ZodiacSelection::Contains(int id) const
{
    return id == _MainSelectID || std::ranges::count(_SubSelectID, id) > 0;
}

int ZodiacSelection::GetSyntheticValue() const
{
    return _MainSelectID == 0 ? 0 : ZodiacGradeEx::GetSyntheticValue(Zodiac::GetGradeEx(_MainSelectID));
}

bool ZodiacSelection::IsComplete() const
{
    const auto chosen = MaterialCells - std::ranges::count(_SubSelectID, 0);
    // Without a main piece the number needed is 0, so at least one material is asked for as well.
    return chosen > 0 && chosen >= GetSyntheticValue();
}

void ZodiacSelection::ChooseMain()
{
    Browse();
    _SyntheticStep = SyntheticStep::ChoosingMain;
}

void ZodiacSelection::SetMain(int id)
{
    Browse();
    _SyntheticStep = SyntheticStep::ChoosingMaterials;
    _MainSelectID = id;
}

void ZodiacSelection::ToggleMaterial(int id)
{
    // The clamp keeps the span inside the array whatever the table says. With one material needed,
    // the second cell is never filled.
    const auto cells = std::span(_SubSelectID).first(std::clamp(GetSyntheticValue(), 0, MaterialCells));
    if (const auto chosen = std::ranges::find(cells, id); chosen != cells.end())
        *chosen = 0;
    else if (const auto empty = std::ranges::find(cells, 0); empty != cells.end())
        *empty = id;
}

bool ZodiacSelection::Synthesise() const
{
    const auto serves = [this](int id) {
        return id == 0 || (Zodiac::IsLive(id) && Zodiac::IsMaterial(id, _MainSelectID));
    };
    if (!IsComplete() || !std::ranges::all_of(_SubSelectID, serves)) {
        Notice::ToastKey("Synthetic_Zodiac_Changed");
        return false;
    }
    // Raising comes after the check, because `IsMaterial` depends on the main piece's step.
    Zodiac::AddGradeEx(_MainSelectID, 1, true);
    Player::SetZodiacGradeStat();
    // An empty cell gives id 0, which `RemoveData` ignores.
    for (int id : _SubSelectID)
        Zodiac::RemoveData(id, true);
    Zodiac::CheckUpgradable();
    return true;
}

} // namespace wl
