/// How the publisher SDK says that a request went. The numbers are the platform's.
#pragma once

#include "base/Enum.h"

#include <string>

namespace wl {

// clang-format off
WL_ENUM(SdkCode,
        Success = 0,
        NetworkFailure = -1,
        Refused = -2,
        PurchaseCancelled = -3,
        StorageFailure = -4,

        AlreadySignedIn = -1200006,
        BoundToAnotherPlayer = -1200007,
        DialogCancelled = -1200032,
        SwitchedPlayer = -1200045,
        ImplicitSignInFailed = -1200046,
        ConflictResolved = -1200047,

        MaintenanceDefaultThenExit = -1200050,
        MaintenanceOpenUrlThenExit = -1200051,
        MaintenanceExit = -1200052,
        MaintenanceDone = -1200053,
        MaintenanceTimedOut = -1200054,

        FacebookError = -1200205,
        FacebookCancelled = -1200208,
        GoogleFailed = -1200301,
        GoogleCancelled = -1200308,
        AppleCancelled = -1200902)
// clang-format on

struct SdkResult {
    SdkCode _Code = SdkCode::Success;
    /// For the player to read: a text, or a key of the game's texts.
    std::string _Message = {};

    bool IsSuccess() const { return _Code == SdkCode::Success; }
    /// The code's symbolic name; its number when it has none.
    std::string CodeName() const;
};

} // namespace wl
