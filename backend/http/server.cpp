// The only file of the back-end that includes Beast, which is slow to compile.
#include "http/server.h"

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace kio::backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::beast::error_code;
using namespace std::chrono_literals;

constexpr size_t kLargestBody = 256 * 1024;
constexpr size_t kLargestSocketMessage = 1024;
// Counted in messages, the one being written included. At this many, Send gives the connection up
// rather than let a slow client fill the memory.
constexpr size_t kLongestSocketBacklog = 1000;
constexpr auto kIdleTimeout = 60s;
/// After a failed accept: long enough not to spin, short enough that nobody notices.
constexpr auto kAcceptBackoff = 50ms;
/// How long a connection may wait for a request while descriptors run short.
constexpr auto kShortIdleTimeout = 2s;

using WireRequest = http::request<http::string_body>;

// Header names are lower-cased because Request::Header looks them up by exact key, while HTTP
// ignores their case. Of a repeated name the last value stays.
Request ToRequest(const WireRequest& wire) {
    Request request{.method = wire.method_string(), .target = wire.target(), .body = wire.body()};
    for (const auto& field : wire) {
        std::string name = field.name_string();
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        request.headers[name] = field.value();
    }
    return request;
}

// One player's push channel. Each pending operation holds a shared pointer to the connection,
// which therefore lives as long as one is under way. The service gets a plain reference; the read
// loop keeps it valid until it reports OnSocketClosed.
class PushConnection final : public Socket, public std::enable_shared_from_this<PushConnection> {
public:
    PushConnection(Service& service, tcp::socket socket, std::string playerId)
        : service_(service), stream_(std::move(socket)), playerId_(std::move(playerId)) {}

    void Accept(const WireRequest& upgrade) {
        // Ten seconds for the handshake, then the idle timeout. Pings keep a quiet connection
        // open, while a client that stops answering makes the read fail.
        stream_.set_option(websocket::stream_base::timeout{10s, kIdleTimeout, /*keep_alive_pings=*/true});
        stream_.read_message_max(kLargestSocketMessage);
        stream_.async_accept(upgrade, [this, self = shared_from_this()](error_code error) {
            // The service has not heard of this socket yet, so a failed handshake ends without
            // OnSocketClosed.
            if (error) return;
            service_.OnSocketOpened(playerId_, *this);
            Read();
        });
    }

    void Send(std::string text) override {
        if (closing_) return;
        if (backlog_.size() >= kLongestSocketBacklog) return Drop();
        backlog_.push_back(std::move(text));
        // The stream takes one write at a time. The message being written stays at the front, so a
        // size of one means that no write was under way; otherwise the running write's handler
        // sends the next.
        if (backlog_.size() == 1) WriteNext();
    }

    void Close() override {
        // With messages waiting, the running write works through them and WriteNext then closes;
        // an empty backlog has no such write, so it is started here. A second call does nothing.
        if (!std::exchange(closing_, true) && backlog_.empty()) WriteNext();
    }

private:
    // The game sends nothing; reading answers pings and notices the end.
    void Read() {
        stream_.async_read(ignored_, [this, self = shared_from_this()](error_code error, size_t) {
            if (error) return service_.OnSocketClosed(playerId_, *this);
            ignored_.clear();
            Read();
        });
    }

    void WriteNext() {
        if (backlog_.empty()) {
            if (closing_)
                stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
            return;
        }
        // The buffer merely points at the string, which must not move until the write ends. A
        // deque leaves its elements in place when others are pushed at the back.
        stream_.async_write(asio::buffer(backlog_.front()),
                            [this, self = shared_from_this()](error_code error, size_t) {
                                if (error) return Drop();
                                backlog_.pop_front();
                                WriteNext();
                            });
    }

    // Ends the connection without a closing handshake. The pending read then fails and reports
    // OnSocketClosed from its own handler, so Send never calls back into the service.
    void Drop() {
        closing_ = true;
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    Service& service_;
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
    std::string playerId_;
    boost::beast::flat_buffer ignored_;
    std::deque<std::string> backlog_;
    bool closing_ = false;
};

// Serves one request at a time: Read, OnRead, Write, and back to Read while the connection is kept
// alive. The pending operation owns the object; when a handler starts no other, the connection is
// destroyed and its socket closes.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Service& service, tcp::socket socket)
        : service_(service), socket_(std::move(socket)), deadline_(socket_.get_executor()) {}

    /// Has waited that long for a request, of which nothing has come.
    bool IdleFor(std::chrono::steady_clock::duration time) const {
        return reading_ && parser_ && !parser_->got_some() && std::chrono::steady_clock::now() - readSince_ >= time;
    }

    void Close() {
        error_code ignored;
        socket_.close(ignored);
    }

    void Read() {
        reading_ = true;
        readSince_ = std::chrono::steady_clock::now();
        // A new expiry cancels the former wait, so each request starts afresh. The deadline keeps
        // running after the request has arrived and so bounds writing the answer and draining as
        // well. The weak pointer keeps the timer from holding a finished connection alive.
        deadline_.expires_after(kIdleTimeout);
        deadline_.async_wait([weak = weak_from_this()](error_code error) {
            if (const auto self = weak.lock(); self && !error) self->socket_.close(error);
        });
        // A parser reads one message, so each request gets a new one. `buffer_` stays, as it may
        // already hold the start of the next request.
        parser_.emplace().body_limit(kLargestBody);
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](error_code error, size_t) { self->OnRead(error); });
    }

private:
    void OnRead(error_code error) {
        reading_ = false;
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Write({Status::TooLarge, "Request too large"}, false);
        }
        if (error) {
            // Without a single byte received there is no request to answer: the client left or the
            // connection was closed while idle.
            if (parser_->got_some()) Write({Status::BadRequest, "Malformed request"}, false);
            return;
        }
        const WireRequest& wire = parser_->get();
        if (!websocket::is_upgrade(wire)) return Write(service_.Handle(ToRequest(wire)), wire.keep_alive());

        const auto admitted = service_.AdmitSocket(ToRequest(wire));
        if (const auto* refusal = std::get_if<Response>(&admitted)) return Write(*refusal, false);
        // The socket now belongs to the push connection. This object goes once the handler
        // returns, and its deadline with it.
        std::make_shared<PushConnection>(service_, std::move(socket_), std::get<std::string>(admitted))->Accept(wire);
    }

    void Write(const Response& response, bool keepAlive) {
        answer_ = {};
        answer_.result(static_cast<unsigned>(response.status));
        answer_.set(http::field::content_type, response.isJson ? "application/json" : "text/plain; charset=utf-8");
        answer_.keep_alive(keepAlive);
        answer_.body() = response.body;
        answer_.prepare_payload();
        // The write refers to `answer_` until its handler runs, which is why the answer is a
        // member and not a local.
        http::async_write(socket_, answer_, [this, keepAlive, self = shared_from_this()](error_code error, size_t) {
            if (error) return;
            if (keepAlive) return Read();
            socket_.shutdown(tcp::socket::shutdown_send, error);
            Drain();
        });
    }

    // Closing with input unread would reset the connection, and the client would never see the refusal.
    void Drain() {
        // The input is thrown away until the client closes or the deadline closes the socket.
        socket_.async_read_some(asio::buffer(drained_), [self = shared_from_this()](error_code error, size_t) {
            if (!error) self->Drain();
        });
    }

    Service& service_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> answer_;
    std::array<char, 4096> drained_;
    bool reading_ = false;
    std::chrono::steady_clock::time_point readSince_;
};

/// The HTTP connections, so that idle ones can be closed when descriptors run short.
class Connections {
public:
    void Add(const std::shared_ptr<HttpConnection>& connection) {
        // Sweeping on each addition keeps the list from growing with every connection ever
        // accepted.
        std::erase_if(open_, [](const auto& weak) { return weak.expired(); });
        open_.push_back(connection);
    }

    void CloseIdle() {
        for (const auto& weak : open_) {
            const auto connection = weak.lock();
            if (connection && connection->IdleFor(kShortIdleTimeout)) connection->Close();
        }
    }

private:
    std::vector<std::weak_ptr<HttpConnection>> open_;
};

/// Accepting fails with the system's own codes.
bool IsShortOfDescriptors(const error_code& error) {
    const int code = error.value();
    return code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM;
}

struct Acceptor {
    Service& service;
    tcp::acceptor& acceptor;
    asio::steady_timer& backoff;
    Connections connections;
};

void AcceptForever(Acceptor& accepting) {
    accepting.acceptor.async_accept([&accepting](error_code error, tcp::socket socket) {
        if (error) {
            // Accepting again at once would fail again at once: with no descriptor left, the loop would spin and
            // answer nobody. Idle connections make room, and a short pause lets others end.
            if (IsShortOfDescriptors(error)) accepting.connections.CloseIdle();
            accepting.backoff.expires_after(kAcceptBackoff);
            accepting.backoff.async_wait([&accepting](error_code) { AcceptForever(accepting); });
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        if (!error) {
            const auto connection = std::make_shared<HttpConnection>(accepting.service, std::move(socket));
            accepting.connections.Add(connection);
            connection->Read();
        }
        AcceptForever(accepting);
    });
}

void TickForever(Service& service, asio::steady_timer& timer) {
    // Counted from the end of the last OnSecond, so a slow call delays the later ticks instead of
    // letting them pile up.
    timer.expires_after(1s);
    timer.async_wait([&](error_code) {
        service.OnSecond();
        TickForever(service, timer);
    });
}

}  // namespace

void Serve(Service& service, uint16_t port, const std::function<void(uint16_t)>& onListening) {
    // Declared first and so destroyed last: the acceptor, timers and signal set all depend on it.
    asio::io_context loop(1);
    tcp::acceptor acceptor(loop, {asio::ip::address_v4::loopback(), port});
    asio::steady_timer timer(loop);
    asio::steady_timer backoff(loop);
    asio::signal_set signals(loop, SIGINT, SIGTERM);
    Acceptor accepting{service, acceptor, backoff};

    signals.async_wait([&](error_code, int) { loop.stop(); });
    AcceptForever(accepting);
    TickForever(service, timer);
    // The acceptor is already listening, so clients that connect before `run` wait in the system's
    // queue. For port 0 the endpoint tells which port was picked.
    onListening(acceptor.local_endpoint().port());
    loop.run();
}

}  // namespace kio::backend
