#include "engine/net/Network.h"

#include "engine/net/Transport.h"

namespace wl {

namespace {

bool inLockStep = false;
Network::FaultHook faultHook;

} // namespace

NetFault transport::FaultFor(std::string_view url, std::string_view body)
{
    return faultHook ? faultHook(url, body) : NetFault();
}

void Network::Pump(double seconds)
{
    transport::PumpRequests(seconds, inLockStep);
    transport::PumpSockets(inLockStep);
}

void Network::SetLockStep(bool lockStep)
{
    inLockStep = lockStep;
}

void Network::ExpectSocketTraffic()
{
    transport::ExpectSocketTraffic();
}

void Network::SetFaultHook(FaultHook hook)
{
    faultHook = std::move(hook);
}

void Network::DropSockets()
{
    transport::DropSockets();
}

} // namespace wl
