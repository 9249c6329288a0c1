/*
 * Supplies what is particular to artifacts, the table columns, the server row and the two stats,
 * to the shared `Equipment` template. Rows from the server enter through `_Load` and leave through
 * `BuildRow`, under the same four column names. Stat values are worked out from base, gain and
 * level whenever they are asked for.
 */
#include "model/equipment/Artifact.h"

#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/equipment/EquipChange.h"
#include "model/equipment/Equipment.inl"

namespace wl {

// Emits both templates' members for `Artifact` here, where `Equipment.inl` is included, so that
// other files can link to them.
template class Inventory<Artifact>;
template class Equipment<Artifact>;

const ServerTable Artifact::_Server({
    ._Name = "T_Artifact",
    ._Keys = {"ArtifactIndex"},
    ._Load =
        [](const WireRow& row) {
            SetData(row.Int("ArtifactIndex"), row.Int("ArtifactReceive"), row.Int("ArtifactValue"),
                    row.Int("ArtifactEnchant"));
        },
    ._Rows = BuildOwnedRows,
    ._FeedsStats = true,
});

WireRow Artifact::BuildRow(int id)
{
    return {{"ArtifactIndex", id},
            {"ArtifactReceive", GetReceive(id)},
            {"ArtifactValue", GetValue(id)},
            {"ArtifactEnchant", GetEnchant(id)}};
}

void Artifact::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    CSV artifact;
    artifact._Name = cells.Text();
    artifact._Desc = cells.Text();
    artifact._Texture = cells.Text();
    artifact._StatType = cells.Get<Stat>();
    artifact._StatValue = cells.Double();
    artifact._UpValue = cells.Double();
    artifact._UpgradeLimit = cells.Int();
    artifact._UpgradeCost_Multiple = cells.Int();
    artifact._TakeStatType = cells.Get<Stat>();
    artifact._TakeStatValue = cells.Double();
    artifact._TakeStatUpValue = cells.Double();
    // The key is the number of rows so far, which makes ids follow the table's order;
    // `GetTakeStatValue(Stat)` relies on it for `RowAt`.
    _CSV.Add(_CSV.Size(), std::move(artifact));
}

double Artifact::GetStatValue(int id, int add)
{
    const CSV& artifact = _CSV.At(id);
    // A base of 5, a gain of 2 and a level of 3 give 11.
    return artifact._StatValue + artifact._UpValue * PreviewLevel(id, add);
}

double Artifact::GetTakeStatValue(int id, int add)
{
    const CSV& artifact = _CSV.At(id);
    return artifact._TakeStatValue + artifact._TakeStatUpValue * PreviewLevel(id, add);
}

double Artifact::GetTakeStatValue(Stat stat)
{
    double total = 0;
    // An id is its row's position, where the row is found without a search.
    ForEachOwned([&](int id) {
        if (const CSV& artifact = _CSV.RowAt(id); artifact._TakeStatType == stat)
            total += artifact._TakeStatValue + artifact._TakeStatUpValue * PreviewLevel(id, 0);
    });
    return total;
}

void Artifact::CheckEquipChange(int id)
{
    // A higher id stands for a better artifact, as rarity rises with every ten ids. The comparison
    // is strict, so owning `id` itself does not prevent the offer.
    const auto isBetter = [id](int owned) { return owned > id && GetStatType(owned) == GetStatType(id); };
    if (std::ranges::none_of(GetData(), isBetter))
        EquipChange::Offer(DataType::Artifact, id);
}

void Artifact::ReportLoaded()
{
    CounterFacts::Moved(Stat::Equip_Enchant);
}

void Artifact::ReportEnchant(int /*id*/, int levels)
{
    CounterFacts::Moved(Stat::Equip_Enchant);
    CounterFacts::Report(Stat::Artifact_Enchant, levels);
}

} // namespace wl
