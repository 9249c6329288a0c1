/// A web server on loopback whose answer to any GET or POST is the file of its path in a folder, for tests that need a
/// server but no backend. It can also dawdle, as a hostile server would.
#pragma once

#include "base/Files.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

namespace wl {

// One thread of its own serves one client at a time, and each connection carries a single request.
// The test's thread only sets the atomic members that the serving thread reads.
class FolderServer {
public:
    explicit FolderServer(std::filesystem::path folder) : _Folder(std::move(folder))
    {
        // Writing to a connection that the client has closed could otherwise end the test process.
        // This holds for the whole process and outlasts the server.
        std::signal(SIGPIPE, SIG_IGN);
        // Port 0 lets the system pick a free one, so that several servers can run at once.
        // getsockname below reads back which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_Socket, 8);
        getsockname(_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        _Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // Started last, when the socket is already listening and the address is known.
        _Thread = std::thread([this] { Serve(); });
    }

    ~FolderServer()
    {
        // The order matters: the flag ends the loop, join waits for it, and only then is the
        // socket closed that the thread was polling.
        _Stopping = true;
        _Thread.join();
        close(_Socket);
    }

    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;

    const std::string& Url() const { return _Url; }

    /// From now on an answer claims this many bytes and sends one now and then, until the client gives up.
    void Dawdle(std::size_t claimedBytes) { _Dawdling = claimedBytes; }
    /// From now on an answer of no stated length sends this many bytes as fast as it can.
    void Flood(std::size_t bytes) { _Flooding = bytes; }

private:
    static constexpr int PollMs = 20;

    void Serve()
    {
        while (!_Stopping) {
            pollfd waiting{.fd = _Socket, .events = POLLIN, .revents = 0};
            // accept alone would block for as long as no client comes. The timeout lets the loop
            // look at _Stopping every 20 ms.
            if (poll(&waiting, 1, PollMs) <= 0)
                continue;
            const int client = accept(_Socket, nullptr, nullptr);
            Answer(client);
            close(client);
        }
    }

    void Answer(int client) const
    {
        std::string request;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        // Reads until the blank line that ends the headers, which may take several calls. An error
        // or a closed connection ends the loop too, and then there is no answer.
        for (ssize_t got = 1; got > 0 && headerEnd == std::string::npos; headerEnd = request.find("\r\n\r\n")) {
            got = recv(client, buffer, sizeof buffer, 0);
            request.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
        if (headerEnd == std::string::npos)
            return;
        const std::size_t lengthAt = request.find("Content-Length: ");
        // Without the header, as in a GET, find gives npos, which is not below headerEnd, and the
        // length is 0. The 16 is the length of the searched text.
        const std::size_t length = lengthAt < headerEnd ? std::stoul(request.substr(lengthAt + 16)) : 0;
        // The body is read though nobody looks at it, since closing a socket with unread data can
        // reset the connection and lose the answer. With headers ending at 100 and a length of 20,
        // it reads up to 124 bytes.
        for (ssize_t got = 1; got > 0 && request.size() < headerEnd + 4 + length;) {
            got = recv(client, buffer, sizeof buffer, 0);
            request.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }

        // Dawdling goes before flooding if both are set; 0 turns either off.
        if (_Dawdling > 0)
            return SendSlowly(client);
        if (_Flooding > 0)
            return SendTooMuch(client);
        // Skips the space and the leading slash: "GET /a/b.json HTTP/1.1" gives "a/b.json". With
        // the slash, the path would be absolute and replace the folder when joined to it.
        const std::size_t pathAt = request.find(' ') + 2;
        const std::string path = request.substr(pathAt, request.find(' ', pathAt) - pathAt);
        const std::optional<std::string> file =
            path.find("..") == std::string::npos ? TryReadFile(_Folder / Unescape(path)) : std::nullopt;
        const std::string status = file ? "200 OK" : "404 Not Found";
        Send(client, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(file ? file->size() : 0) +
                         "\r\nConnection: close\r\n\r\n" + file.value_or(""));
    }

    void SendSlowly(int client) const
    {
        constexpr auto Pause = std::chrono::milliseconds(100);
        bool open = Send(client, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(_Dawdling) +
                                     "\r\nConnection: close\r\n\r\n");
        // At one byte per 100 ms, a claim of 1000 bytes takes at least 100 seconds. Looking at
        // _Stopping keeps the destructor from waiting that long.
        while (open && !_Stopping) {
            std::this_thread::sleep_for(Pause);
            open = Send(client, " ");
        }
    }

    void SendTooMuch(int client) const
    {
        const std::string chunk(64UL * 1024, '0');
        // With no length stated, the body ends where the connection closes. Whole chunks are sent,
        // so a flood of 100000 bytes becomes two chunks, 131072 bytes.
        bool open = Send(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        for (std::size_t sent = 0; open && sent < _Flooding; sent += chunk.size())
            open = Send(client, chunk);
    }

    // A partial write counts as failure, which ends the loops of both senders above.
    static bool Send(int client, const std::string& bytes)
    {
        return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    static std::string Unescape(const std::string& path)
    {
        constexpr int Hex = 16;
        std::string plain;
        // A percent sign with fewer than two characters after it is kept as it is. For "%20", the
        // step of 2 and the loop's own step pass over all three characters.
        for (std::size_t at = 0; at < path.size(); ++at)
            if (path[at] == '%' && at + 2 < path.size()) {
                plain += static_cast<char>(std::stoi(path.substr(at + 1, 2), nullptr, Hex));
                at += 2;
            } else {
                plain += path[at];
            }
        return plain;
    }

    std::filesystem::path _Folder;
    int _Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _Url;
    std::atomic<bool> _Stopping = false;
    std::atomic<std::size_t> _Dawdling = 0;
    std::atomic<std::size_t> _Flooding = 0;
    std::thread _Thread;
};

} // namespace wl
