#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "http/message.h"

namespace kio::backend {

/// The server's end of a push connection. Neither call waits, or calls back into the service.
class Socket {
public:
    virtual void Send(std::string text) = 0;
    /// Closes after what was sent has gone out.
    virtual void Close() = 0;

protected:
    ~Socket() = default;
};

/// What the server serves. Every call comes on the one thread, and none may throw.
class Service {
public:
    virtual Response Handle(const Request& request) = 0;
    /// The player that a WebSocket upgrade is for, or the answer that turns it down.
    virtual std::variant<std::string, Response> AdmitSocket(const Request& request) = 0;
    /// The socket stays valid until `OnSocketClosed` has been called for it.
    virtual void OnSocketOpened(const std::string& playerId, Socket& socket) = 0;
    virtual void OnSocketClosed(const std::string& playerId, Socket& socket) = 0;
    virtual void OnSecond() = 0;

protected:
    ~Service() = default;
};

/// Serves on loopback until SIGINT or SIGTERM. Port 0 picks a free one. Throws when the port cannot be had.
void Serve(Service& service, uint16_t port, const std::function<void(uint16_t)>& onListening);

}  // namespace kio::backend
