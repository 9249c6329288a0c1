// The idle reward that a star earns by the minute while its chapter's guardian lives on it.
#pragma once

#include "model/core/Resource.h"

namespace wl::StarProduction {

struct Yield {
    /// What can be collected now: a whole number, perhaps 0.
    double _Amount = 0;
    /// There is something, and it has stopped growing.
    bool _Full = false;

    bool operator==(const Yield&) const = default;
};

bool IsProducing(int chapter);
Yield GetYield(int chapter);
/// The amount of the yield as a reward.
Resource GetReward(int chapter);

/// Each grants what there is, restarts the stars that gave something and the reminder, and returns the grants.
std::vector<Resource> Collect(int chapter);
std::vector<Resource> CollectAll();

/// The star is empty, and its guardian has been owned and lives on no other star.
bool IsEquipable(int chapter);
/// How much of the full rate the guardian's level falls short of, in percent.
float GetShortfall(int chapter);
void EquipGuardian(int chapter);
/// What has not been collected is lost.
void UnEquipGuardian(int chapter);

} // namespace wl::StarProduction
