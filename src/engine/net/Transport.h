#pragma once

#include "engine/net/Network.h"

/// What Network and its two clients know of each other. Not for use outside this folder.
namespace wl::transport {

NetFault FaultFor(std::string_view url, std::string_view body);
/// The player's own trusted certificates, or an empty path.
const std::filesystem::path& TrustedCertificates();

/// Whether the driver serves on this thread, and so a wait must run Serve rather than sleep.
bool IsServing();
/// Runs what the driver's server has ready, and says whether there was any.
bool Serve();

void PumpRequests(double seconds, bool lockStep);
void PumpSockets(bool lockStep);
void ExpectSocketTraffic();
void DropSockets();

} // namespace wl::transport
