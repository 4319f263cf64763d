#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/url.h"

namespace kio {

/// The half of `WebSocket` that runs on the network thread. It keeps itself alive until it has ended.
class SocketConnection {
public:
    /// Called on the network thread; `ended` exactly once, last, and with an empty error after a clean close.
    struct Listener {
        std::function<void()> opened;
        std::function<void(std::string message)> received;
        std::function<void(int code, std::string error)> ended;
    };

    static std::weak_ptr<SocketConnection> Open(const Url& url, double timeoutSeconds, Listener listener);

    virtual ~SocketConnection() = default;

    /// Ends it with a closing handshake. From any thread.
    virtual void Close() = 0;
    /// Ends it as a lost network would. From any thread.
    virtual void Drop(std::string error) = 0;
};

}  // namespace kio
