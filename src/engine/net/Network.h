#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace wl {

/// What a driver does to one request or one attempt to open a socket.
struct NetFault {
    enum class Kind {
        None,
        Drop,       ///< fails without reaching the server
        LoseAnswer, ///< the server handles it, and then it fails
        Silence,    ///< neither reaches the server nor ever ends
        Garble,     ///< the server handles it, and the answer arrives mangled
    };

    Kind _Kind = Kind::None;
    /// Seconds of pumped time for which the outcome of a request is held back.
    double _Delay = 0;
};

/// Moves every HttpRequest and WebSocket along. Nothing arrives anywhere but inside Pump, on the caller's thread.
class Network {
public:
    using FaultHook = std::function<NetFault(std::string_view url, std::string_view body)>;

    /// Called once a frame, with the frame's unscaled length.
    static void Pump(double seconds);

    /// Runs whatever a server on this thread has ready, and says whether there was any.
    using Serve = std::function<bool()>;

    /// In lock-step, Pump waits until everything sent has been answered, so that the frame in which an answer arrives
    /// does not depend on the machine. Sockets on which nothing was sent are not looked at. A driver that serves on
    /// this thread gives serve, which the waits then run in place of sleeping until an answer comes.
    static void SetLockStep(bool lockStep, Serve serve = {});
    /// In lock-step, has the next Pump collect what a server sent unasked, or notice that it has gone.
    static void ExpectSocketTraffic();

    /// The hook is asked as each request or socket starts. An empty one means a sound network.
    static void SetFaultHook(FaultHook hook);
    /// Cuts every socket, as a lost connection would.
    static void DropSockets();

    /// Trusts the certificates of this PEM file too, besides the system's, for every https and wss connection made
    /// from now on: for a server that has signed its own. Throws an Error when the file holds no certificate.
    static void TrustCertificates(const std::filesystem::path& file);
};

} // namespace wl
