/*
 * Answers from one config key: `Config` decides whether the stage is unlocked, and the key's
 * values 0 and 1 go as arguments into the localized texts.
 */
#include "model/core/StageLock.h"

#include "model/core/Config.h"
#include "model/online/CSVMgr.h"

namespace wl {

bool StageLock::IsLocked() const
{
    return !Config::IsStageUnlocked(_ConfigKey);
}

std::string StageLock::Describe() const
{
    return CSVMgr::GetString("UnLock_Stage", Config::GetValue(_ConfigKey, 0), Config::GetValue(_ConfigKey, 1));
}

std::string StageLock::DescribeShort() const
{
    return CSVMgr::GetString("UnLock_Stage_Short", Config::GetValue(_ConfigKey, 0), Config::GetValue(_ConfigKey, 1));
}

} // namespace wl
