#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/task/promise.h"

namespace kio {

class SocketConnection;

/// One receive-only connection to a ws or wss address, whose peer is verified as `Http::Send` does it. It listens in
/// the background; every event is raised on the main thread, and a listener may destroy the socket. Destroying it
/// closes the connection and raises nothing more.
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    static constexpr int kNormalClosure = 1000;
    /// The connection failed, or ended without a closing handshake.
    static constexpr int kAbnormalClosure = 1006;

    explicit WebSocket(std::string url, double connectTimeoutSeconds = 10);
    WebSocket(const WebSocket&) = delete;
    ~WebSocket();

    /// Starts connecting; once only. The task completes when the connection has ended, after `onClose`.
    Task<> Connect();
    /// No message is raised after this. Completes when the connection has ended: within two seconds, whatever the
    /// server does.
    Task<> Close();
    /// Raises `onMessage` for what has arrived, in order. Call it every frame.
    void DispatchMessages();

    /// Closed until `Connect`.
    State state() const { return state_; }

    Event<> onOpen;
    Event<std::string> onMessage;
    /// Followed by `onClose`. The text never quotes the address.
    Event<std::string> onError;
    /// With the close code. Messages still queued are dispatched first, so none ever follows it.
    Event<int> onClose;

private:
    struct Link;

    void Opened();
    void Ended(int code, const std::string& error);

    std::string url_;
    double connectTimeoutSeconds_;
    State state_ = State::Closed;
    Promise<> ended_;
    std::shared_ptr<Link> link_;
    std::weak_ptr<SocketConnection> connection_;
};

}  // namespace kio
