/*
 * Stores writes as JSON text in the preferences, under a key made of login and country. Keep can
 * create the copy, Save and Forget touch it only if it exists, and Resume queues its writes again.
 */
#include "model/online/UnsentWrites.h"

#include "base/Json.h"
#include "engine/storage/Preferences.h"
#include "model/core/PrefsMgr.h"
#include "model/online/RequestQueue.h"

namespace wl {
namespace {

/// A player has an account on each country's server.
std::string GetCopyKey()
{
    return "Unsent." + PrefsMgr::GetLoginID() + "." + PrefsMgr::GetCountry();
}

bool HasCopy()
{
    return !Preferences::GetString(GetCopyKey()).empty();
}

void WriteCopy(std::string_view text)
{
    Preferences::SetString(GetCopyKey(), text);
    Preferences::Save();
}

} // namespace

void UnsentWrites::Keep()
{
    if (!RequestQueue::HasWrites())
        return;
    RequestQueue::KeepWrites(PrefsMgr::GetLoginID());
    // Taken from the kept list, because KeepWrites may first add writes that undo a leave.
    WriteCopy(RequestQueue::KeptWrites().Dump());
}

void UnsentWrites::Save()
{
    if (HasCopy())
        WriteCopy(RequestQueue::WritesOf(RequestQueue::GetAll()).Dump());
}

void UnsentWrites::Resume()
{
    if (RequestQueue::HasWrites())
        return;
    RequestQueue::AddWrites(Json::TryParse(Preferences::GetString(GetCopyKey())).value_or(Json()));
}

void UnsentWrites::Forget()
{
    if (HasCopy())
        WriteCopy({});
}

} // namespace wl
