#include "support/net/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/sha.h>

#include <algorithm>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "platform/codecs/codecs.h"
#include "platform/text/strings.h"
#include "platform/threading/concurrent_queue.h"
#include "support/net/loopback_peer.h"

namespace kio {
namespace {

// The high bit marks a message that is whole in one frame, and the low four bits give its kind, so
// 0x81 is 0x80 with 1 for text.
constexpr char kTextFrame = '\x81';
constexpr char kCloseFrame = '\x88';
constexpr char kPingFrame = '\x89';
constexpr char kPongFrame = '\x8A';

// Takes the highest byte first: 1000 in two bytes gives 1000 >> 8 = 3, then the low byte 232. Bits
// above the asked width are lost.
std::string BigEndian(std::uint64_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> 8 * bytes);
    return text;
}

// A payload of up to 125 bytes has its length in one byte; 126 announces two more bytes and 127
// eight more. For 300 bytes the length reads 126, 1, 44, since 300 = 256 + 44. The mask bit stays
// clear, as it must in frames from a server.
std::string Frame(char kind, const std::string& payload) {
    const std::size_t size = payload.size();
    const std::string length = size < 126     ? BigEndian(size, 1)
                               : size < 65536 ? BigEndian(126, 1) + BigEndian(size, 2)
                                              : BigEndian(127, 1) + BigEndian(size, 8);
    return kind + length + payload;
}

// A WebSocket client checks the accept value against its own key, so the fixed text and the hash
// must be exactly these or it refuses the connection.
std::string UpgradeHead(const std::string& key) {
    const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
    return fmt::format(
        "HTTP/1.1 101 Switching\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
        Base64Encode({reinterpret_cast<const char*>(digest), sizeof digest}));
}

// A head may arrive in pieces and bring part of the body with it, so both are read until complete.
// Gives nothing if the connection ends too early or the first line is not three words.
std::optional<ReceivedRequest> ReadRequest(LoopbackPeer& peer) {
    std::string bytes;
    while (!Contains(bytes, "\r\n\r\n")) {
        if (!peer.Receive(bytes)) return std::nullopt;
    }
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    const std::vector<std::string> lines = Split(bytes.substr(0, headEnd), '\n');
    const std::vector<std::string> words = Split(lines[0], ' ');
    if (words.size() != 3) return std::nullopt;

    ReceivedRequest request{.method = words[0], .target = words[1], .body = bytes.substr(headEnd + 4)};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        // Names are kept in lower case, so that the lookups of "content-length" and
        // "sec-websocket-key" work however the client writes them.
        request.headers[ToLower(lines[i].substr(0, colon))] = Trim(lines[i].substr(colon + 1));
    }
    const auto length = request.headers.find("content-length");
    // With a length of 10 and 4 bytes that came with the head, this reads until the other 6 are
    // there. Without the header the body is just what came with the head.
    while (length != request.headers.end() && std::ssize(request.body) < ParseInt(length->second)) {
        if (!peer.Receive(request.body)) return std::nullopt;
    }
    return request;
}

// Its thread works on it by reference, so it must keep its address until that thread is joined.
struct Client {
    Client(int fd, SSL_CTX* tls) : peer(fd, tls) {}

    /// Sends what is pushed, until an empty entry or the client's close. Such a client sends only control frames.
    void ServeSocket() {
        bool closeSent = false;
        while (true) {
            for (const std::string& frame : outbox.TakeAll()) {
                if (frame.empty()) return peer.Cut();
                peer.Send(frame);
                closeSent |= frame[0] == kCloseFrame;
            }
            // The outbox cannot be polled along with the socket, so the wait is short and a pushed
            // frame goes out within about 2 ms on a quiet connection.
            if (!peer.WaitForBytes(2)) continue;
            std::string frame;
            if (!peer.Receive(frame)) return;
            if (frame[0] == kPingFrame) peer.Send(Frame(kPongFrame, ""));
            // If our close frame went first, this one is the reply to it and gets none; sending an
            // empty text does nothing.
            if (frame[0] == kCloseFrame) return peer.Send(closeSent ? "" : Frame(kCloseFrame, BigEndian(1000, 2)));
        }
    }

    LoopbackPeer peer;
    ConcurrentQueue<std::string> outbox;
    std::thread thread;
};

struct Rule {
    std::string prefix;
    Reply reply;
    bool once;
};

}  // namespace

struct LoopbackServer::State {
    void Accept() {
        // Ends when accept4 fails, which the destructor brings about by shutting the listener
        // down.
        for (int fd; (fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const std::lock_guard lock(mutex);
            // A list leaves its elements in place as it grows, so the reference the thread
            // captures stays good. A vector would move them.
            Client& client = clients.emplace_back(fd, tls);
            client.thread = std::thread([this, &client] {
                Serve(client);
                client.peer.Finish();
            });
        }
    }

    void Serve(Client& client) {
        std::optional<ReceivedRequest> request = ReadRequest(client.peer);
        if (!request) return;
        const Reply reply = Record(*request);
        const bool upgrade = reply.then == Reply::Then::Upgrade;
        // For a socket, the reply's bytes are frames ready to send, and they follow the handshake
        // at once.
        client.peer.Send((upgrade ? UpgradeHead(request->headers["sec-websocket-key"]) : "") + reply.bytes);
        if (upgrade) client.ServeSocket();
        for (std::string ignored; reply.then == Reply::Then::Wait && client.peer.Receive(ignored);) ignored.clear();
    }

    Reply Record(const ReceivedRequest& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto rule =
            std::ranges::find_if(rules, [&](const Rule& r) { return request.target.starts_with(r.prefix); });
        if (rule == rules.end()) return Reply::Status(404);
        // Copied before the erase destroys the rule, and returned by value so that the lock is not
        // held while sending.
        Reply reply = rule->reply;
        if (rule->once) rules.erase(rule);
        return reply;
    }

    void Add(Rule rule) {
        const std::lock_guard lock(mutex);
        // Newer rules go in front and win: after On("/a", x) and Once("/a", y), the first request
        // for /a gets y and the next gets x.
        rules.push_front(std::move(rule));
    }

    void Broadcast(const std::string& frame) {
        const std::lock_guard lock(mutex);
        // Plain connections get the frame too but never look into their outbox. One that upgrades
        // later sends what has gathered there.
        for (Client& client : clients) client.outbox.Push(frame);
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    SSL_CTX* tls = nullptr;
    std::thread acceptor;
    std::mutex mutex;
    std::list<Client> clients;
    std::list<Rule> rules;
    std::vector<ReceivedRequest> requests;
};

Reply Reply::Status(int status, std::string body, std::string headers) {
    return Raw(fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                           body.size(), headers, body));
}

Reply Reply::CutOff(std::string body) {
    // The space is counted in the announced length and then taken off, so "abc" is announced as 4
    // bytes and only 3 are sent.
    Reply reply = Ok(body + " ");
    reply.bytes.pop_back();
    return reply;
}

Reply Reply::Socket(const std::vector<std::string>& messages) {
    Reply reply{.then = Then::Upgrade};
    for (const std::string& message : messages) reply.bytes += Frame(kTextFrame, message);
    return reply;
}

LoopbackServer::LoopbackServer() : LoopbackServer("") {}

LoopbackServer::LoopbackServer(const std::string& pemFile) : state_(std::make_unique<State>()) {
    // Holds for the whole process. The peer's writes do not suppress the signal themselves, so a
    // client that leaves early would otherwise end the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (!pemFile.empty()) {
        state_->tls = SSL_CTX_new(TLS_server_method());
        Check(SSL_CTX_use_certificate_chain_file(state_->tls, pemFile.c_str()) == 1 &&
                  SSL_CTX_use_PrivateKey_file(state_->tls, pemFile.c_str(), SSL_FILETYPE_PEM) == 1,
              "unusable key or certificate");
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Check(bind(state_->listener, generic, size) == 0 && listen(state_->listener, SOMAXCONN) == 0 &&
              getsockname(state_->listener, generic, &size) == 0,
          "no loopback port");
    state_->port = ntohs(address.sin_port);
    state_->acceptor = std::thread(&State::Accept, state_.get());
}

LoopbackServer::~LoopbackServer() {
    // Shutting down wakes the blocked accept4, and the close waits for the join so that the thread
    // never uses a descriptor number taken by something else. After that no client can be added,
    // and the loop takes no lock because a client's thread may need it to finish.
    shutdown(state_->listener, SHUT_RDWR);
    state_->acceptor.join();
    close(state_->listener);
    for (Client& client : state_->clients) {
        client.peer.Cut();
        client.thread.join();
    }
    SSL_CTX_free(state_->tls);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http{}://127.0.0.1:{}{}", state_->tls ? "s" : "", state_->port, path);
}

// Only the "http" is replaced, so the "s" of a TLS address stays and gives "wss".
std::string LoopbackServer::socketUrl(const std::string& path) const { return url(path).replace(0, 4, "ws"); }

void LoopbackServer::On(std::string prefix, Reply reply) { state_->Add({std::move(prefix), std::move(reply), false}); }

void LoopbackServer::Once(std::string prefix, Reply reply) { state_->Add({std::move(prefix), std::move(reply), true}); }

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void LoopbackServer::Push(const std::string& message) { state_->Broadcast(Frame(kTextFrame, message)); }

void LoopbackServer::CloseSockets(int code) { state_->Broadcast(Frame(kCloseFrame, BigEndian(code, 2))); }

// No real frame is empty, so ServeSocket can take an empty entry as the order to cut the
// connection without a close frame.
void LoopbackServer::DropSockets() { state_->Broadcast(""); }

}  // namespace kio
