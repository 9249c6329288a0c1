/*
 * Keeps the settings that a driver makes, which are lock-step, a server to run, a fault hook and a
 * certificate file, and answers the request and socket code from them through the transport
 * functions. Pump moves requests along before sockets, with the same lock-step setting for both.
 */
#include "engine/net/Network.h"

#include "base/Log.h"
#include "engine/net/Transport.h"

#include <openssl/pem.h>

#include <memory>

namespace wl {

namespace {

bool inLockStep = false;
Network::Serve serving;
Network::FaultHook faultHook;
std::filesystem::path trustedCertificates;

} // namespace

NetFault transport::FaultFor(std::string_view url, std::string_view body)
{
    return faultHook ? faultHook(url, body) : NetFault();
}

bool transport::IsServing()
{
    return bool(serving);
}

bool transport::Serve()
{
    // False both when no server is set and when the one set had nothing ready.
    return serving && serving();
}

const std::filesystem::path& transport::TrustedCertificates()
{
    return trustedCertificates;
}

void Network::Pump(double seconds)
{
    transport::PumpRequests(seconds, inLockStep);
    transport::PumpSockets(inLockStep);
}

void Network::SetLockStep(bool lockStep, Serve serve)
{
    inLockStep = lockStep;
    serving = std::move(serve);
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

void Network::TrustCertificates(const std::filesystem::path& file)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_file(file.c_str(), "r"), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> first(
        in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    if (!first)
        throw Error("{} holds no certificate in PEM form", file.string());
    // Only the first certificate was read, as a check. Connections open the file again by this
    // path, so it must not depend on the working directory.
    trustedCertificates = std::filesystem::absolute(file);
}

} // namespace wl
