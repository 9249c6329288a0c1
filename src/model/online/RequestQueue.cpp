#include "model/online/RequestQueue.h"

#include <algorithm>

namespace wl {
namespace {

bool IsWrite(const Request& request)
{
    return request._Kind == Request::Kind::Write;
}

bool IsLeave(const Request& request)
{
    return request._Url == "legacy/Out";
}

} // namespace

void RequestQueue::Add(Request request)
{
    std::list<Request>& requests = _Live._DataList;
    request._Number = ++_LastNumber;
    const auto replaced = std::ranges::find(requests, request._Tag, &Request::_Tag);
    if (!request._Tag.empty() && replaced != requests.end()) {
        // The value that someone waits for now travels in the newer request.
        for (Waiter& waiter : _Live._Waiters)
            if (waiter._Numbers.erase(replaced->_Number))
                waiter._Numbers.insert(request._Number);
        requests.erase(replaced);
    }
    requests.push_back(std::move(request));
}

void RequestQueue::Remove(std::int64_t number)
{
    std::erase_if(_Live._DataList, [&](const Request& request) { return request._Number == number; });

    std::vector<Action> due;
    for (Waiter& waiter : _Live._Waiters)
        if (waiter._Numbers.erase(number) && waiter._Numbers.empty())
            due.push_back(std::move(waiter._Then));
    std::erase_if(_Live._Waiters, [](const Waiter& waiter) { return waiter._Numbers.empty(); });
    for (const Action& then : due)
        then();
}

bool RequestQueue::HasWrites()
{
    return std::ranges::any_of(GetAll(), IsWrite);
}

void RequestQueue::AfterStored(Action then)
{
    if (!HasWrites())
        return then();
    Waiter& waiter = _Live._Waiters.emplace_back(Waiter{{}, std::move(then)});
    for (const Request& request : GetAll())
        if (IsWrite(request))
            waiter._Numbers.insert(request._Number);
}

void RequestQueue::KeepWrites(const std::string& account)
{
    // An outage during the sign-in finds no writes, and must not disturb those of the outage before it.
    if (!HasWrites())
        return;
    std::erase_if(_Live._DataList, std::not_fn(IsWrite));
    // A leave is never sent unasked after a restart. It counts as refused, so that what it zeroed is written back
    // among the writes that are kept, and the player finds the account as it was.
    std::vector<std::int64_t> leaves;
    std::vector<Action> refusals;
    for (Request& leave : _Live._DataList)
        if (IsLeave(leave)) {
            leaves.push_back(leave._Number);
            if (leave._OnRefused)
                refusals.push_back(std::move(leave._OnRefused));
        }
    for (const Action& refused : refusals)
        refused();
    for (const std::int64_t number : leaves)
        Remove(number);
    ForgetKeptWrites();
    _Kept.TakeOver(_Live);
    _KeptAccount = account;
}

void RequestQueue::ResumeWrites(const std::string& account)
{
    if (account == _KeptAccount)
        _Live.TakeOver(_Kept);
    ForgetKeptWrites();
}

Json RequestQueue::WritesOf(const std::list<Request>& requests)
{
    Json writes = Json::Array();
    for (const Request& request : requests)
        if (IsWrite(request))
            writes.Add(Json::Object({{"Url", request._Url}, {"Tag", request._Tag}, {"Body", request._Body}}));
    return writes;
}

void RequestQueue::AddWrites(const Json& writes)
{
    for (const Json& write : writes)
        Add({Request::Kind::Write, write["Url"].AsString(), write["Tag"].AsString(), write["Body"]});
}

void RequestQueue::Backlog::TakeOver(Backlog& other)
{
    _DataList.splice(_DataList.end(), other._DataList);
    _Waiters.splice(_Waiters.end(), other._Waiters);
}

} // namespace wl
