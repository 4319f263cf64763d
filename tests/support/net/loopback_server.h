#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kio {

/// What a `LoopbackServer` does with a request.
struct Reply {
    enum class Then { Close, Wait, Upgrade };

    /// `headers` are whole lines, each ending in "\r\n".
    static Reply Status(int status, std::string body = {}, std::string headers = {});
    static Reply Ok(std::string body) { return Status(200, std::move(body)); }
    /// A 200 that ends before the length it promised.
    static Reply CutOff(std::string body);
    /// These bytes, or none, and then the end of the connection.
    static Reply Raw(std::string bytes) { return {std::move(bytes)}; }
    /// Nothing, until the client gives up.
    static Reply Silence() { return {.then = Then::Wait}; }
    /// Accepts a WebSocket and pushes these messages.
    static Reply Socket(const std::vector<std::string>& messages = {});

    std::string bytes;
    Then then = Then::Close;
};

struct ReceivedRequest {
    std::string method;
    /// The path and query, as sent.
    std::string target;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
};

/// A scripted HTTP and WebSocket server on a free loopback port. It needs no frames: it runs on its own threads.
///
///     LoopbackServer server;
///     server.On("/save/load/", Reply::CutOff("{"));
///     Http::Send({server.url("/save/load/abc")});
class LoopbackServer {
public:
    LoopbackServer();
    /// Speaks TLS, with the key and certificate in that PEM file.
    explicit LoopbackServer(const std::string& pemFile);
    ~LoopbackServer();

    /// "http://127.0.0.1:port" + path, and the same with "ws".
    std::string url(const std::string& path = {}) const;
    std::string socketUrl(const std::string& path = {}) const;

    /// Answers the targets that start with `prefix`. The latest rule that fits wins; with none the answer is 404.
    void On(std::string prefix, Reply reply);
    void Once(std::string prefix, Reply reply);

    /// A request is listed before it is answered.
    std::vector<ReceivedRequest> requests() const;

    /// To every open WebSocket: a text message, a close frame, or the sudden end of the connection.
    void Push(const std::string& message);
    void CloseSockets(int code);
    void DropSockets();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kio
