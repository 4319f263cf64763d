/*
 * Checks the layer below the cloud services: plain HTTP calls, addresses and timeouts, the country
 * and time lookups, the analytics post and the socket. The HTTP tests script a reply, run a call
 * to its end and compare its result or the requests that Sent() reports. The configs are shared
 * instances, so the address tests write to them and read what the services make of the settings.
 * The socket tests register their listeners before they connect, so that the first message is
 * heard too.
 */
#include "cloud/analytics/pellucor_analytics.h"
#include "cloud/cloud_test.h"
#include "cloud/time/time_provider.h"
#include "cloud/transport/web_socket_server.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using CloudTransport = ScriptedCloudTest;

TEST_F(CloudTransport, OnlyAPayloadBringsAContentType) {
    server.On("/", Reply::Status(204));
    // A default Json is still a payload: it goes out as null with the JSON content type. With
    // nullopt there is neither a body nor a content type, and a content type given by the caller
    // replaces the default.
    const auto response = Finish(pCloudUtils::PostRequest(server.url(), "a", Json(), 5));
    Finish(pCloudUtils::PostRequest(server.url(), "b", std::nullopt, 5));
    Finish(pCloudUtils::PostRequest(server.url("/c"), "x", 5, {{"content-type", "text/plain"}}));

    EXPECT_EQ(response.responseCode, 204);
    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_EQ(response.text, "");
    EXPECT_THAT(Sent(), ElementsAre("POST /a null", "POST /b", "POST /c x"));
    auto requests = server.requests();
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_FALSE(requests[1].headers.contains("content-type"));
    EXPECT_EQ(requests[2].headers["content-type"], "text/plain");
}

TEST_F(CloudTransport, SilenceAndRefusedAddressesAnswerStatusZeroWithoutQuotingThem) {
    server.On("/", Reply::Silence());
    // An address that cannot be used has to answer just like a server that stays silent: status 0,
    // no text and an error.
    for (const std::string& base : {server.url(), std::string(), std::string("file://"), std::string("http://a b")}) {
        const auto response = Finish(pCloudUtils::GetRequest(base, "delete/player?key=secret", 1));
        EXPECT_EQ(response.responseCode, 0) << base;
        EXPECT_EQ(response.text, std::nullopt);
        // The path holds a player and a key, and neither may turn up in the error. value() throws
        // if there is no error, so one is required.
        EXPECT_THAT(response.error.value(), Not(testing::ContainsRegex("player|secret")));
    }
}

TEST_F(CloudTransport, TheCountryIsLookedUpUntilOneIsStored) {
    // The first reply is not JSON and the second has no region. Both give "Unknown", and nothing
    // is stored, so the next call asks again.
    for (const char* unreadable : {"<html>", R"({"country":"NZ"})"}) {
        server.On("/geo/json", Reply::Ok(unreadable));
        EXPECT_EQ(Finish(pCloudUtils::GetCountry()), "Unknown");
    }
    server.On("/geo/json", Reply::Ok(R"({"country":"NZ","region":""})"));
    EXPECT_EQ(Finish(pCloudUtils::GetCountry()), "NZ");
    EXPECT_EQ(Finish(pCloudUtils::GetState()), "");
    // Four lookups make three requests, because GetState is answered from the reply that
    // GetCountry stored.
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(CloudTransport, AddressesFollowTheServerTypeUnlessTheRunNamesAServer) {
    auto& base = PellucorCloudConfig::Instance();
    auto& socket = WebSocketServerConfig::Instance();
    auto& teams = TeamsConfig::Instance();
    UseServer("");
    EXPECT_EQ(teams.serverURI(), "http://127.0.0.1:3003/teams");
    EXPECT_EQ(socket.serverURI(), "ws://127.0.0.1:3003/socket");

    base.serverURIRemote = "https://live";
    socket.serverURIRemote = "wss://push";
    base.m_serverType = static_cast<PellucorCloudConfig::ServerType>(7);
    EXPECT_EQ(teams.serverURI(), "https://live/teams");
    EXPECT_EQ(socket.serverURI(), "wss://push");

    // A named server replaces both remote addresses. Its trailing slash is not doubled, and the
    // socket turns https into wss.
    UseServer("https://mine/");
    EXPECT_EQ(teams.serverURI(), "https://mine/teams");
    EXPECT_EQ(socket.serverURI(), "wss://mine/socket");

    // The value has no effect until overrideTimeout is set as well: the timeout is 5 before that
    // and 9 after.
    teams.m_OverridedTimeoutSec = 9;
    EXPECT_EQ(teams.timeoutSec(), 5);
    teams.overrideTimeout = true;
    EXPECT_EQ(teams.timeoutSec(), 9);
}

/// A service of the kind that an event's own folder declares.
struct NamedEndpointConfig : PellucorCloudServiceConfig<NamedEndpointConfig> {
    // The name under which the settings are looked up, as the override in a later test shows.
    static constexpr std::string_view kName = "NamedEndpointConfig";
    // The last part of the address, unless the settings give another endpoint.
    static constexpr std::string_view kEndpoint = "named-endpoint";
};

TEST_F(CloudTransport, AServiceThatNamesItsEndpointNeedsNoSettingsOfItsOwn) {
    UseServer("");
    EXPECT_EQ(NamedEndpointConfig::Instance().serverURI(), "http://127.0.0.1:3003/named-endpoint");
    EXPECT_EQ(NamedEndpointConfig::Instance().timeoutSec(), 5);
}

TEST_F(CloudTransport, TheSettingsMayStillMoveANamedEndpoint) {
    UseServer("");
    Settings::Override("cloud", "NamedEndpointConfig", Json::Object({{"endpoint", "moved"}}));
    EXPECT_EQ(NamedEndpointConfig::Instance().serverURI(), "http://127.0.0.1:3003/moved");
}

TEST_F(CloudTransport, TheClockTakesOnlyA200WithATime) {
    const std::string time = R"({"now":"2026-03-02T09:00:00.000Z"})";
    // The 201 carries a valid time and is refused for its status alone: the same text with a 200
    // is accepted below.
    for (const Reply& bad :
         {Reply::Status(201, time), Reply::Ok(""), Reply::Ok("{}"), Reply::Ok(R"({"now":"soon"})")}) {
        server.On("/time/now", bad);
        EXPECT_EQ(Finish(TimeProvider::GetNow()), std::nullopt);
    }
    server.On("/time/now", Reply::Ok(time));
    EXPECT_EQ(Finish(TimeProvider::GetNow()), DateTime(2026, 3, 2, 9));
}

TEST_F(CloudTransport, AnAnalyticsEventIsOnePost) {
    PellucorAnalytics::LogEventWithLevel("won");
    // The event is not waited for, so these steps let both requests go out. The country is looked
    // up first, and the event is still sent when the lookup gives "Unknown".
    StepFor(0.1);
    EXPECT_THAT(Sent(), ElementsAre("GET /geo/json",
                                    R"(POST /analytics/log {"deviceId":"me/1","Country":"Unknown","Language":"EN",)"
                                    R"("Event":"won","Parameters":{"level":70},"Platform":"Android","Version":0.0})"));
}

// Global, because the listeners are plain functions, which Off can be given again to remove them.
std::vector<int> heard;
void Hear(const Json& data) { heard.push_back(data.AsInt()); }
void Choke(const Json&) { Fail("choked"); }

TEST_F(CloudTransport, ABadPushOrAFailingListenerAffectsOnlyThatMessage) {
    server.On("/socket",
              Reply::Socket({R"({"event":"n","data":1})", "{", "[]", R"({"event":5})", "", R"({"event":"choke"})",
                             R"({"event":"off","data":9})", R"({"event":"n","data":2})"}));
    WebSocketServer::On("n", Hear);
    // Registering the same listener twice must not double its calls: heard ends as 1, 2 and not as
    // 1, 1, 2, 2.
    WebSocketServer::On("n", Hear);
    WebSocketServer::On("choke", Choke);
    WebSocketServer::On("off", Hear);
    WebSocketServer::Off("off", Hear);
    WebSocketServer::Connect("me/1");

    // The 2 comes from the last message, so by then the bad ones, the failing listener and the
    // removed one have been passed.
    ASSERT_TRUE(StepUntil([] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, ElementsAre(1, 2));
    // The failing listener is the one error; messages that cannot be read are dropped without any.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("choked")));
    EXPECT_THAT(Sent(), ElementsAre("GET /socket?deviceID=me%2F1"));
}

TEST_F(CloudTransport, AReplacedConnectionsCloseIsIgnored) {
    server.On("/socket", Reply::Socket());
    std::vector<int> closes;
    WebSocketServer::OnClose.Add(kForever, [&](int code) { closes.push_back(code); });
    WebSocketServer::Connect("a");
    ASSERT_TRUE(StepUntil(WebSocketServer::isConnected));
    WebSocketServer::Connect("b");
    ASSERT_TRUE(StepUntil(WebSocketServer::isConnected));
    // Connecting "b" gives up the connection of "a", and the close of that one must not reach
    // OnClose, where it would look like the loss of the new one.
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_EQ(Sent().size(), 2u);

    server.DropSockets();
    ASSERT_TRUE(StepUntil([&] { return !closes.empty(); }));
    // 1006 is the WebSocket code for a connection that ended without a close frame. It is reported
    // once, for "b" alone.
    EXPECT_THAT(closes, ElementsAre(1006));
}

}  // namespace

}  // namespace kio
