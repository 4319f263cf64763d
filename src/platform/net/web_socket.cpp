/*
 * Presents a socket connection to the main thread. The network thread pushes messages into a queue
 * held by `Link`, and posts opening and ending to the main thread. `DispatchMessages` has to be
 * called there to hand queued messages to `onMessage`. The task from `Connect` completes when the
 * connection has ended, not when it opens.
 */
#include "platform/net/web_socket.h"

#include "engine/base/log.h"
#include "engine/task/main_thread.h"
#include "platform/device/device.h"
#include "platform/net/socket_connection.h"
#include "platform/threading/concurrent_queue.h"

namespace kio {
namespace {

constexpr const char* kOffline = "The device is offline";

}  // namespace

/// What the socket shares with the network thread, and what outlives it when a listener destroys it.
struct WebSocket::Link {
    /// Null once destroyed. Main thread only.
    WebSocket* socket = nullptr;
    ConcurrentQueue<std::string> messages;
};

WebSocket::WebSocket(std::string url, double connectTimeoutSeconds)
    : url_(std::move(url)), connectTimeoutSeconds_(connectTimeoutSeconds) {}

WebSocket::~WebSocket() {
    // Callbacks already posted hold the link, find null there and do nothing.
    if (link_) link_->socket = nullptr;
    if (const auto connection = connection_.lock()) connection->Close();
}

Task<> WebSocket::Connect() {
    Check(!link_, "a WebSocket connects only once");
    link_ = std::make_shared<Link>();
    link_->socket = this;
    state_ = State::Connecting;
    ended_ = Promise<>(kForever);

    SocketConnection::Listener listener;
    listener.received = [link = link_](std::string message) { link->messages.Push(std::move(message)); };
    listener.opened = [link = link_] {
        MainThread::Post([link] {
            if (link->socket) link->socket->Opened();
        });
    };
    listener.ended = [link = link_](int code, std::string error) {
        MainThread::Post([link, code, error] {
            if (link->socket) link->socket->Ended(code, error);
        });
    };

    const std::optional<Url> url = Url::Parse(url_);
    if (!Device::IsReachable()) {
        // Going through the listener posts the failure, so no handler runs inside `Connect`.
        listener.ended(kAbnormalClosure, kOffline);
    } else if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
        listener.ended(kAbnormalClosure, "Not a ws or wss address");
    } else {
        connection_ = SocketConnection::Open(*url, connectTimeoutSeconds_, std::move(listener));
    }
    return ended_.task();
}

Task<> WebSocket::Close() {
    if (state_ == State::Closed) return {};
    state_ = State::Closing;
    if (const auto connection = connection_.lock()) connection->Close();
    // The same promise serves `Connect` and `Close`, so both tasks complete together.
    return ended_.task();
}

void WebSocket::DispatchMessages() {
    if (state_ != State::Open) return;
    if (!Device::IsReachable()) {
        if (const auto connection = connection_.lock()) connection->Drop(kOffline);
        return;
    }
    if (link_->messages.empty()) return;
    // A handler may destroy this socket or close it. The local link survives that, and must be
    // tested before `state_` is read; messages left in the batch are then skipped.
    const auto link = link_;
    for (const std::string& message : link->messages.TakeAll()) {
        if (link->socket && state_ == State::Open) onMessage(message);
    }
}

void WebSocket::Opened() {
    // `Close` may have been called while the opening was on its way.
    if (state_ != State::Connecting) return;
    state_ = State::Open;
    onOpen();
}

void WebSocket::Ended(int code, const std::string& error) {
    const auto link = link_;
    const Promise<> ended = ended_;
    // Messages that came before the end are handed out first, while the state is still open. Each
    // later step checks the link again, because any handler may destroy the socket. The promise
    // copy is resolved last, even then, so that waiting tasks complete.
    DispatchMessages();
    if (link->socket) state_ = State::Closed;
    if (link->socket && !error.empty()) onError(error);
    if (link->socket) onClose(code);
    ended.Resolve();
}

}  // namespace kio
