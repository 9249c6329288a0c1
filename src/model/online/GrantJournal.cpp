#include "model/online/GrantJournal.h"

#include "engine/storage/Preferences.h"
#include "model/core/PrefsMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekState.h"
#include "model/online/RequestQueue.h"

namespace wl {
namespace {

/// A player has an account on each country's server.
std::string GetJournalKey()
{
    return "Grant." + PrefsMgr::GetLoginID() + "." + PrefsMgr::GetCountry();
}

void WriteJournal(std::string_view text)
{
    Preferences::SetString(GetJournalKey(), text);
    Preferences::Save();
}

Receipt ReadReceipt(const Json& receipt)
{
    return {receipt["ProductID"].AsString(), receipt["BypassInfo"].AsString()};
}

} // namespace

void GrantJournal::Add(const Receipt& receipt)
{
    _Receipts.push_back(receipt);
    NetworkMgr::AfterStored([receipt] { Finish(receipt); });
}

void GrantJournal::Finish(const Receipt& receipt)
{
    OrvekState::Sdk().FinishTransaction(receipt);
    std::erase_if(_Receipts, [&](const Receipt& open) { return open._BypassInfo == receipt._BypassInfo; });
    if (_Receipts.empty())
        Forget();
    else
        Save();
}

void GrantJournal::Save()
{
    if (_Receipts.empty())
        return;
    Json receipts;
    for (const Receipt& receipt : _Receipts)
        receipts.Add(Json::Object({{"ProductID", receipt._ProductID}, {"BypassInfo", receipt._BypassInfo}}));
    WriteJournal(
        Json::Object({{"Receipts", receipts}, {"Writes", RequestQueue::WritesOf(RequestQueue::GetAll())}}).Dump());
}

void GrantJournal::Forget()
{
    _Receipts.clear();
    if (Preferences::HasKey(GetJournalKey()))
        WriteJournal({});
}

void GrantJournal::Resume(Action then)
{
    // Writes that were kept in memory through an outage are newer than the copy, and still finish their receipts.
    if (RequestQueue::HasWrites() && !_Receipts.empty())
        return then();

    _Receipts.clear();
    const Json journal = Json::TryParse(Preferences::GetString(GetJournalKey())).value_or(Json());
    if (journal["Receipts"].Items().empty())
        return then();

    // Writes that the device kept when the game quit are newer than the copy too, but nothing waits for them yet.
    const bool newer = RequestQueue::HasWrites();
    // A receipt that is no longer open was restored on another device, whose progress these writes would undo.
    const Receipt newest = ReadReceipt(journal["Receipts"].Items().back());
    NetworkMgr::Receipt(newest._ProductID, newest._BypassInfo, [journal, then, newer](const std::string& accepted) {
        if (accepted.empty())
            Forget();
        else
            Replay(journal, newer);
        then();
    });
}

void GrantJournal::Replay(const Json& journal, bool writesQueued)
{
    if (!writesQueued)
        RequestQueue::AddWrites(journal["Writes"]);
    for (const Json& receipt : journal["Receipts"])
        Add(ReadReceipt(receipt));
}

} // namespace wl
