/*
 * Runs the WebSocket client against a loopback server and compares the order of its events with an
 * expected story. Connect wires the listeners to one list of strings, and Hear pumps frames and
 * queued messages until that list is long enough. A close is recorded as its numeric code, so 1000
 * ends a clean story and 1006 a broken one.
 */
#include "platform/net/web_socket.h"

#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "support/engine_test.h"
#include "support/net/loopback_server.h"
#include "support/net/step_until.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::ElementsAre;

class WebSocketTest : public EngineTest {
protected:
    // Starts a fresh story: the list is emptied and an earlier socket is destroyed. The listeners
    // are added before connecting so that no event is missed. The returned task runs until the
    // connection has ended, not just until it opens.
    Task<> Connect(const std::string& url, double timeoutSeconds = 10) {
        heard.clear();
        socket = std::make_unique<WebSocket>(url, timeoutSeconds);
        socket->onOpen.Add(kForever, [this] { heard.push_back("open"); });
        socket->onMessage.Add(kForever, [this](const std::string& message) { heard.push_back(message); });
        socket->onError.Add(kForever, [this] { heard.push_back("error"); });
        socket->onClose.Add(kForever, [this](int code) { heard.push_back(std::to_string(code)); });
        return socket->Connect();
    }

    /// Pumps until `count` events have been heard, and answers them.
    std::vector<std::string> Hear(std::size_t count) {
        StepUntil([&] {
            if (socket) socket->DispatchMessages();
            return heard.size() >= count;
        });
        return heard;
    }

    LoopbackServer server;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> heard;
};

TEST_F(WebSocketTest, QueuesMessagesUntilPumpedAndClosesCleanly) {
    server.On("/socket", Reply::Socket({"hello"}));
    const Task<> connection = Connect(server.socketUrl("/socket?id=a%20b"));
    EXPECT_EQ(socket->state(), WebSocket::State::Connecting);
    StepSettled();
    // The greeting has arrived by now but waits in the queue until DispatchMessages.
    EXPECT_THAT(heard, ElementsAre("open"));
    socket->DispatchMessages();
    EXPECT_THAT(heard, ElementsAre("open", "hello"));
    EXPECT_EQ(server.requests().at(0).target, "/socket?id=a%20b");

    server.Push("one");
    server.Push("two");
    Hear(4);
    Finish(socket->Close());
    EXPECT_THAT(heard, ElementsAre("open", "hello", "one", "two", "1000"));
    EXPECT_TRUE(connection.done());
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    EXPECT_TRUE(socket->Close().done());
}

TEST_F(WebSocketTest, ReportsHowAnOpenConnectionEnded) {
    server.On("/", Reply::Socket({"hello"}));
    // An orderly close passes the peer's code on without an error, while the other endings give
    // error and 1006. The queued hello is heard first in each story, though only the offline case
    // pumps for it. That case stays last because it leaves the device offline.
    const std::pair<Action, const char*> cases[] = {
        {[&] { server.CloseSockets(4001); }, "open hello 4001"},
        {[&] { server.DropSockets(); }, "open hello error 1006"},
        {[&] { server.Push("\xFF"); }, "open hello error 1006"},
        {[&] { server.Push(std::string(2 << 20, 'x')); }, "open hello error 1006"},
        {[&] { Hear(2), Device::SetOffline(true), socket->DispatchMessages(); }, "open hello error 1006"},
    };
    for (const auto& [end, story] : cases) {
        const Task<> connection = Connect(server.socketUrl());
        StepSettled();
        end();
        EXPECT_TRUE(StepUntil([&] { return connection.done(); }));
        EXPECT_EQ(Join(heard, " "), story);
    }
}

TEST_F(WebSocketTest, AFailedAttemptIsAnErrorAndThenAnAbnormalClose) {
    server.On("/silent", Reply::Silence());
    // The temporary server is gone when this statement ends, so nothing listens at its address.
    const std::string gone = LoopbackServer().socketUrl();
    for (const std::string& url : {gone, server.socketUrl("/missing"), server.socketUrl("/silent"), server.url()}) {
        Finish(Connect(url, 0.2));
        EXPECT_THAT(heard, ElementsAre("error", "1006")) << url;
    }
}

TEST_F(WebSocketTest, CanBeClosedWhileConnectingAndDestroyedByItsListener) {
    server.On("/", Reply::Socket({"one", "two"}));
    server.On("/silent", Reply::Silence());
    Connect(server.socketUrl("/silent"));
    Finish(socket->Close());
    EXPECT_THAT(heard, ElementsAre("1006"));

    Connect(server.socketUrl());
    // Destroys the socket from inside its own message event, after which two must not be heard.
    socket->onMessage.Add(kForever, [this] { socket.reset(); });
    Hear(2);
    StepSettled();
    EXPECT_THAT(heard, ElementsAre("open", "one"));
}

TEST_F(WebSocketTest, BothClientsTalkOnlyToATrustedPeerOfTheRightName) {
    const TempUserFolder folder;
    const std::string makeCertificate =
        "cd '" + folder.path() +
        "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1"
        " -keyout key -out certificate 2>/dev/null && cat key certificate > both";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    LoopbackServer secure(UserFolder::File("both"));
    secure.On("/", Reply::Ok(""));
    secure.On("/socket", Reply::Socket({"hello"}));

    // Hear(2) returns on both outcomes, open with hello or error with 1006, and closing adds 1000
    // only where the connection was open.
    const auto attempt = [&](const char* host) {
        const int status = Finish(Http::Send({ReplaceAll(secure.url(), "127.0.0.1", host)})).status;
        Connect(ReplaceAll(secure.socketUrl("/socket"), "127.0.0.1", host));
        Hear(2);
        Finish(socket->Close());
        return std::to_string(status) + " " + Join(heard, " ");
    };
    EXPECT_EQ(attempt("127.0.0.1"), "0 error 1006");
    setenv("SSL_CERT_FILE", UserFolder::File("certificate").c_str(), 1);
    EXPECT_EQ(attempt("localhost"), "0 error 1006");
    EXPECT_EQ(attempt("127.0.0.1"), "200 open hello 1000");
}

}  // namespace
}  // namespace kio
