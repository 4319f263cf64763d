/*
 * Runs WebSocket connections, plain or over TLS, on one network thread shared by all. A connection
 * goes through resolve, connect, `Secure` and `Upgrade`, then repeats `Read` until something calls
 * `End`. `Close` and `Drop` only post their work, so the connection's state changes on that thread
 * alone and needs no lock. Pending handlers hold the shared pointers that keep a connection alive;
 * `Open` hands out a weak one.
 */
#include "platform/net/socket_connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/task/main_thread.h"
#include "platform/net/web_socket.h"

namespace kio {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Seconds = std::chrono::duration<double>;
using TlsSocket = asio::ssl::stream<tcp::socket>;

constexpr std::size_t kMaxMessageBytes = 1 << 20;
constexpr Seconds kCloseTimeout{2};
/// A server that answers no ping for this long is taken to be gone.
constexpr std::chrono::seconds kIdleTimeout{30};
/// How long a virtual clock waits for the first message, which servers send as soon as they accept.
constexpr Seconds kGreetingWait{0.5};

/// The one thread of all sockets. Connections still open at exit are dropped.
class NetworkThread {
public:
    NetworkThread() {
        // First, so that the library's own clean-up at exit comes after this thread has stopped.
        OPENSSL_init_ssl(0, nullptr);
        // The work guard keeps `run` from returning while there is nothing to do. Should `Guarded`
        // come back before the context is stopped, the loop enters it again.
        thread_ = std::thread([this] {
            const auto keepRunning = asio::make_work_guard(context);
            while (!context.stopped()) Guarded([this] { context.run(); });
        });
    }

    ~NetworkThread() {
        // The join has to follow the stop, and both come before the context is destroyed under the
        // thread.
        context.stop();
        thread_.join();
    }

    asio::io_context context;

private:
    std::thread thread_;
};

template <class Socket>
class Connection final : public SocketConnection, public std::enable_shared_from_this<Connection<Socket>> {
public:
    template <class... Tls>
    Connection(asio::io_context& context, Url url, Listener listener, Tls&&... tls)
        : url_(std::move(url)),
          listener_(std::move(listener)),
          resolver_(context),
          timer_(context),
          stream_(context, tls...) {}

    void Start(Seconds timeout) {
        Post([this, timeout] {
            // This one limit covers name lookup, connecting and both handshakes. It holds until
            // the timer is set again after the upgrade.
            EndAfter(timeout, "Timed out while connecting");
            const std::string port = !url_.port.empty() ? url_.port : kSecure ? "443" : "80";
            resolver_.async_resolve(url_.host, port, Then<tcp::resolver::results_type>([this](const auto& found) {
                                        asio::async_connect(socket(), found,
                                                            Then<tcp::endpoint>([this](const auto&) { Secure(); }));
                                    }));
        });
    }

    void Close() override {
        Post([this] {
            // Before the upgrade there is no WebSocket to close politely, so the connection just
            // ends. Repeated calls while closing do nothing.
            if (!opened_) return End(WebSocket::kAbnormalClosure, "");
            if (std::exchange(closing_, true)) return;
            // The first message or the greeting timer may have released the work, so it is taken
            // again until `End`. Setting the close timer also disarms a greeting timer that would
            // release it early.
            work_.emplace();
            EndAfter(kCloseTimeout, "Timed out while closing");
            stream_.async_close(websocket::close_code::normal, Then([this] { End(WebSocket::kNormalClosure, ""); }));
        });
    }

    void Drop(std::string error) override {
        Post([this, error] { End(WebSocket::kAbnormalClosure, error); });
    }

private:
    static constexpr bool kSecure = std::is_same_v<Socket, TlsSocket>;

    tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

    /// Runs `step` on the network thread, unless the connection has ended by then.
    void Post(std::function<void()> step) {
        // `step` usually holds a bare `this`, which `self` keeps valid. The pending work is
        // created on the calling thread, so there is no gap before the step has run.
        asio::post(timer_.get_executor(), [self = this->shared_from_this(), step, work = PendingWork()] {
            if (!self->ended_) step();
        });
    }

    /// A completion handler that goes on with `step` after a success, and otherwise ends the connection. All have
    /// one type, so that the library's operations are compiled once.
    template <class... Results, class Step>
    std::function<void(error_code, Results...)> Then(Step step) {
        // `End` cancels whatever is under way, and those handlers still get called. The first
        // check silences them, so that the end is not reported twice.
        return [self = this->shared_from_this(), step](error_code error, Results... results) {
            if (self->ended_) return;
            if (error) return self->Failed(error);
            step(results...);
        };
    }

    // There is one timer, so each call replaces the previous wait. A wait that has already expired
    // can no longer be cancelled, which is why turns are counted: if connecting took turn 1 and
    // the greeting turn 2, a late handler of turn 1 sees 2 and does nothing. The error code can
    // then be ignored.
    void After(Seconds delay, std::function<void()> step) {
        timer_.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(delay));
        timer_.async_wait([self = this->shared_from_this(), step, turn = ++timerTurn_](error_code) {
            if (!self->ended_ && turn == self->timerTurn_) step();
        });
    }

    void EndAfter(Seconds delay, const char* error) {
        After(delay, [this, error] { End(WebSocket::kAbnormalClosure, error); });
    }

    void Secure() {
        if constexpr (kSecure) {
            TlsSocket& tls = stream_.next_layer();
            SSL_CTX_set_default_verify_paths(SSL_get_SSL_CTX(tls.native_handle()));
            // Names the host in the handshake, so that a server with several certificates can pick
            // the right one.
            SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            // Verifying the peer checks the certificate chain, and the callback checks that the
            // certificate belongs to this host. Both must be set before the handshake starts.
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
            tls.async_handshake(TlsSocket::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        stream_.read_message_max(kMaxMessageBytes);
        // The handshake needs no limit here, as the timer from `Start` is still running. With
        // pings on, a quiet but living server answers in time and is not taken for idle.
        stream_.set_option(websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                                           .idle_timeout = kIdleTimeout,
                                                           .keep_alive_pings = true});
        stream_.async_handshake(url_.authority, url_.target, Then([this] {
                                    // From here on `Close` uses the closing handshake. `opened` is
                                    // reported before the first read starts, so it precedes every
                                    // message.
                                    opened_ = true;
                                    listener_.opened();
                                    After(kGreetingWait, [this] { work_.reset(); });
                                    Read();
                                }));
    }

    void Read() {
        // One read at a time keeps messages in order. The buffer is cleared before the next, which
        // would otherwise append to the old message.
        stream_.async_read(buffer_, Then<std::size_t>([this](std::size_t) {
                               listener_.received(beast::buffers_to_string(buffer_.data()));
                               buffer_.clear();
                               // While closing, the work belongs to `Close` and stays until `End`.
                               if (!closing_) work_.reset();
                               Read();
                           }));
    }

    void Failed(error_code error) {
        // Our own close cancels the read, and reports through its own handler.
        if (closing_ && error == asio::error::operation_aborted) return;
        // Once the server's close frame is in, it does not matter how the connection below it ends.
        if (const int code = stream_.reason().code; code != websocket::close_code::none) return End(code, "");
        // The server closed without giving a code.
        if (error == websocket::error::closed) return End(websocket::close_code::no_status, "");
        End(WebSocket::kAbnormalClosure, error.message());
    }

    // Callers have checked `ended_`, so this runs once. The flag is set before the cancelling, and
    // the work is released only after the listener has been told, so whatever the listener posts
    // is under way by then.
    void End(int code, std::string error) {
        ended_ = true;
        resolver_.cancel();
        timer_.cancel();
        error_code ignored;
        socket().close(ignored);
        listener_.ended(code, std::move(error));
        work_.reset();
    }

    // Held from construction, let go at the first message or after the greeting wait, and held
    // again during a close.
    std::optional<PendingWork> work_{std::in_place};
    Url url_;
    Listener listener_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    websocket::stream<Socket, /*deflateSupported=*/false> stream_;
    beast::flat_buffer buffer_;
    int timerTurn_ = 0;
    bool opened_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

}  // namespace

std::weak_ptr<SocketConnection> SocketConnection::Open(const Url& url, double timeoutSeconds, Listener listener) {
    static NetworkThread network;
    // Once started, the connection is owned by its own handlers alone, so the weak pointer expires
    // some time after the end.
    const auto start = [&](auto connection) -> std::weak_ptr<SocketConnection> {
        connection->Start(Seconds(timeoutSeconds));
        return connection;
    };
    if (url.scheme == "ws") {
        return start(std::make_shared<Connection<tcp::socket>>(network.context, url, std::move(listener)));
    }
    // The stream takes a reference of its own to the library's context.
    asio::ssl::context tls(asio::ssl::context::tls_client);
    // Any scheme but "ws" gets TLS, so the caller has to rule out others first.
    return start(std::make_shared<Connection<TlsSocket>>(network.context, url, std::move(listener), tls));
}

}  // namespace kio
