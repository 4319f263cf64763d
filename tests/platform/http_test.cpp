/*
 * Sends real requests to a loopback server and checks both what arrives there and what the caller
 * gets back. Http::Send returns a task that is finished by stepping frames, and a request without
 * an answer ends as status 0, an empty body and an error text. The server records what reaches it,
 * which lets the tests prove that a redirect was not followed or that nothing was sent at all.
 */
#include "platform/net/http.h"

#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "support/engine_test.h"
#include "support/net/loopback_server.h"

namespace kio {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::Pair;

class HttpTest : public EngineTest {
protected:
    // Even a request refused before sending must start out pending, so callers meet one order of
    // events. The word "secret" is planted in addresses and a header to prove that error texts do
    // not repeat them.
    void ExpectNoAnswer(HttpRequest request, const char* why) {
        SCOPED_TRACE(why);
        const auto task = Http::Send(std::move(request));
        EXPECT_TRUE(task.pending());
        const HttpResponse response = Finish(task);
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error.value_or(""), testing::AllOf(HasSubstr(why), Not(HasSubstr("secret"))));
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGiven) {
    // The length of 3 is explicit because "é" takes two bytes in UTF-8 and the zero byte would
    // otherwise end the text.
    const std::string body = std::string("é\0", 3) + std::string(2 << 20, 'x');
    server.On("/", Reply::Ok(body));
    const auto post = HttpRequest::Method::Post;
    // The address must arrive without its dots or escapes being normalised, and of two headers
    // that differ only in case the later one wins.
    const HttpResponse response =
        Finish(Http::Send({server.url("/a/../b?c=%2F"),
                           post,
                           body,
                           {{"Content-Type", "a/b"}, {"X-Empty", ""}, {"content-type", "c/d"}}}));
    // Plain comparison keeps a failure from printing two megabytes.
    EXPECT_TRUE(response.body == body);
    Finish(Http::Send({server.url("/bare"), post}));
    Finish(Http::Send({server.url("/get")}));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/a/../b?c=%2F");
    EXPECT_TRUE(requests[0].body == body);
    EXPECT_THAT(requests[0].headers, testing::IsSupersetOf({Pair("content-type", "c/d"), Pair("x-empty", "")}));
    // Joining the two checks the method and the empty body at once.
    EXPECT_EQ(requests[1].method + requests[1].body, "POST");
    EXPECT_THAT(requests[1].headers, Not(Contains(Key("content-type"))));
    EXPECT_EQ(requests[2].method, "GET");
}

TEST_F(HttpTest, HandsBackEveryStatusAndFollowsNoRedirect) {
    for (const int status : {200, 302, 400, 500}) {
        server.Once("/", Reply::Status(status, "text", "Location: /elsewhere\r\n"));
        const HttpResponse response = Finish(Http::Send({server.url("/")}));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "text");
        EXPECT_EQ(response.error.has_value(), status >= 400);
    }
    // Four requests for four statuses show that the 302 was not followed to its Location.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(HttpTest, ABadServerMeansNoAnswer) {
    server.On("/cut", Reply::CutOff("{"));
    server.On("/empty", Reply::Raw(""));
    server.On("/silent", Reply::Silence());
    server.On("/long", Reply::Ok("12345"));
    ExpectNoAnswer({server.url("/cut/secret")}, "partial");
    ExpectNoAnswer({server.url("/empty/secret")}, "nothing");
    ExpectNoAnswer({.url = server.url("/silent/secret"), .timeoutSeconds = 0.1}, "Timeout");
    ExpectNoAnswer({.url = server.url("/long/secret"), .maxBodyBytes = 4}, "too long");
    // The temporary server is gone at the end of this statement, so its port refuses the
    // connection.
    const std::string gone = LoopbackServer().url("/secret");
    ExpectNoAnswer({gone}, "connect");
}

TEST_F(HttpTest, SendsNothingUnsafeAndNothingOffline) {
    ExpectNoAnswer({"file:///etc/secret"}, "address");
    ExpectNoAnswer({ReplaceAll(server.url(), "http", "gopher")}, "address");
    ExpectNoAnswer({server.url("/secret\r\nX: y")}, "address");
    ExpectNoAnswer({.url = server.url(), .headers = {{"A", "secret\r\nX: y"}}}, "header");
    Device::SetOffline(true);
    ExpectNoAnswer({server.url()}, "offline");
    // The refusals above must happen before anything reaches the network.
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorOtherRequestsNorTheExit) {
    server.On("/silent", Reply::Silence());
    server.On("/quick", Reply::Ok(""));
    const auto silent = Http::Send({server.url("/silent")});
    const auto quick = Http::Send({server.url("/quick")});
    while (quick.pending()) StepFrame();
    EXPECT_EQ(quick.result().status, 200);
    // The silent request is still open when the test ends, so the teardown also shows that leaving
    // does not wait for it.
    EXPECT_TRUE(silent.pending());
}

TEST_F(HttpTest, VirtualTimeWaitsForTheAnswer) {
    server.On("/", Reply::Silence());
    const auto task = Http::Send({.url = server.url(), .timeoutSeconds = 0.2});
    // A single call has to see the 0.2 second timeout through.
    StepSettled();
    EXPECT_TRUE(task.done());
}

}  // namespace
}  // namespace kio
