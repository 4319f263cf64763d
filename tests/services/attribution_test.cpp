#include <thread>

#include "data/remote_config/remote_config_manager.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/attribution/adjust_s2s.h"
#include "support/net/loopback_server.h"
#include "support/remote_config_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AttributionTest = RemoteConfigTest;

TEST_F(AttributionTest, TheFirstAnswerIsStoredAtOnceAndMirroredWhenAnalyticsIsReady) {
    int changes = 0;
    int reFetches = 0;
    const auto mainThread = std::this_thread::get_id();
    AdjustManager::OnCampaignInfoChanged.Add(Services::timer, [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++changes;
    });
    RemoteConfigManager::OnReFetched.Add(Services::timer, [&] { ++reFetches; });
    // The suffix and the spaces matter: the event name expected below is c_adj_HangMyAds, while
    // the full attribution event must carry "Hang My Ads Installs" unchanged.
    ScriptStandIns(R"({"attribution": {"attribution": {"network": "Hang My Ads Installs", "campaign": "C"}}})");
    AdjustManager::Init();
    StepFor(0.1);
    EXPECT_TRUE(AdjustManager::didFetchCampaignInfo());
    EXPECT_EQ(changes, 1);
    // The campaign is already known here, but analytics has not been initialised, so nothing may
    // be logged yet. The Init below must then deliver both events.
    EXPECT_THAT(ServiceCalls("analytics", "LogEvent"), IsEmpty());

    Finish(AnalyticsManager::Init());
    EXPECT_EQ(AnalyticsEvents("c_adj_HangMyAds").size(), 1u);
    EXPECT_THAT(AnalyticsEvents("c_adjust_attribution"),
                ElementsAre(R"({"trackerToken":"local","trackerName":"Organic","network":"Hang My Ads Installs",)"
                            R"("campaign":"C","adgroup":"","creative":"","clickLabel":"","costType":"",)"
                            R"("costAmount":0.0,"costCurrency":""})"));

    // With this flag false a second fetch is expected. It has not come after 9 seconds, has come
    // exactly once after 43, and the first session delay is still held then; three seconds later
    // it has been ended once.
    Serve({{"is_adjust_network_set", false}});
    FetchAtStart();
    StepFor(9);
    EXPECT_EQ(reFetches, 0);
    StepFor(34);
    EXPECT_EQ(reFetches, 1);
    EXPECT_THAT(ServiceCalls("attribution", "EndFirstSessionDelay"), IsEmpty());
    StepFor(3);
    EXPECT_EQ(ServiceCalls("attribution", "EndFirstSessionDelay").size(), 1u);
    // The file is searched as raw text, so the token is found whichever call or field it appears
    // in.
    EXPECT_THAT(*Files::Read(UserFolder::File("services.jsonl")),
                testing::Not(HasSubstr(Settings::Get("attribution")["appToken"].AsString())));
}

TEST_F(AttributionTest, NetworksAreMatchedAgainstTheLists) {
    // The first list spells the network without spaces, yet it has to match "Hang My Ads Installs"
    // below.
    Serve({{"rc_adj_lvl_comp_networks", "Mistplay,HangMyAds"}, {"interstitial_watched_event_networks", "Tapjoy"}});
    FetchAtStart();
    struct Case {
        const char* network;
        bool offerwall, levelComplete, interstitial;
    };
    // "Tapjoy" and "Tapjoy Installs" both match the interstitial list, but just the first counts
    // as a rewarded campaign, so that check must see the suffix the lists ignore. The last two
    // cases guard the empty name, including one that is empty once its suffix is gone: neither may
    // match a list.
    for (const Case& c : {Case{"Tapjoy", true, false, true}, Case{"Tapjoy Installs", false, false, true},
                          Case{"Hang My Ads Installs", false, true, false}, Case{"", false, false, false},
                          Case{" Installs", false, false, false}}) {
        Prefs::SetString("adjust_network", c.network);
        EXPECT_EQ(AdjustManager::isFromRewardedCampaign(), c.offerwall) << c.network;
        EXPECT_EQ(AdjustManager::ShouldSendAdjustLevelCompleteEvent(), c.levelComplete) << c.network;
        EXPECT_EQ(AdjustManager::ShouldSendAdjustInterstitialWatchedEvent(), c.interstitial) << c.network;
    }

    // Goes through a real interstitial to show that the list check leads to one tracked event, not
    // merely to a true answer.
    Prefs::SetString("adjust_network", "Tapjoy");
    Services::adManager->Init();
    StepFor(0.5);
    Finish(Services::adManager->ShowInterstitialAsync(true));
    EXPECT_THAT(ServiceCalls("attribution", "TrackEvent", "event"), ElementsAre("q7mzk2"));
}

class ProgressTest : public ServicesTest {
protected:
    // The server member is declared further down but is constructed before this body runs, so its
    // address is already known. The ids contain "&" and a space on purpose: the request targets
    // must show them as %26 and %20.
    ProgressTest() {
        Device::SetOffline(false);
        Settings::Override("cloud", "serverOverride", server.url());
        ScriptStandIns(R"({"attribution": {"deviceId": "a&b", "advertisingId": "c d"}})");
        server.On("/progress/", Reply::Ok(""));
        // Must be added after the general rule, because the latest matching rule answers first.
        // The other way round, token requests would get the empty body.
        server.On("/progress/token", Reply::Ok(R"({"access_token": "fresh"})"));
    }

    // Keeps the v2 reports and drops the users and token calls. It filters a copy, so the server's
    // own record stays complete for later checks.
    std::vector<ReceivedRequest> Reports() const {
        auto requests = server.requests();
        std::erase_if(requests, [](const auto& request) { return !request.target.starts_with("/progress/v2/"); });
        return requests;
    }

    LoopbackServer server;
};

TEST_F(ProgressTest, ReportsWaitForTheCampaignAndKeepWhatWasKnownThen) {
    AdjustS2S::Init();
    // Logged before the campaign is known. The report has to wait, which is why just the users and
    // token requests have arrived after three seconds.
    AnalyticsManager::LogAdjustS2SLevelProgress(57);
    StepFor(3);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].target, "/progress/v3/users?deviceId=a%26b&vendorAdId=c%20d");
    EXPECT_EQ(server.requests()[1].target, "/progress/token?deviceId=a%26b&clientId=login-client");

    // The campaign answer releases the waiting report. Level 57 still goes out with null campaign
    // fields, as they stood when it was logged, while the report logged after the answer carries
    // "Organic".
    AdjustManager::Init();
    StepFor(1.5);
    AnalyticsManager::LogAdjustS2STotalRewardedWatchProgress(3);
    StepFor(0.1);
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].body,
              R"({"level":57,"levelType":0,"platform":1,"network":null,"campaign":null,"channel":null})");
    EXPECT_THAT(reports[1].body, testing::StartsWith(R"({"level":3,"levelType":4,"platform":1,"network":"Organic")"));
    EXPECT_EQ(reports[0].headers["authorization"], "Bearer fresh");
    EXPECT_EQ(reports[0].headers["x-game-id"], Settings::Get("backend")["gameId"].AsString());
}

TEST_F(ProgressTest, EveryFailureIsRetriedAndTheOrderHolds) {
    // With an id already stored, the device id must not be requested again; the last check of this
    // test relies on it.
    Prefs::SetString("adjustAdId", "kept");
    server.Once("/progress/v3/users", Reply::Status(500));
    // The latest rule answers first.
    for (const char* body : {R"({"access_token": "stale"})", "{}", ""}) server.Once("/progress/token", Reply::Ok(body));
    // These two are answered in reverse order of their adding. Report 1 first gets the empty reply
    // and is repeated with the same token, then gets the 401 and is repeated with a fresh one. The
    // token rules work alike: the empty body and "{}" yield no token, then comes "stale", and
    // after that the constructor's rule gives "fresh".
    server.Once("/progress/v2/", Reply::Status(401));
    server.Once("/progress/v2/", Reply::Raw(""));
    AdjustManager::Init();
    AdjustS2S::Init();
    // Levels 2 and 3 may not overtake level 1 while it is being retried, so they appear once each,
    // after its third attempt.
    for (const int level : {1, 2, 3}) AnalyticsManager::LogAdjustS2SLevelProgress(level);
    StepFor(13);

    std::vector<std::string> sent;
    for (ReceivedRequest& report : Reports()) {
        sent.push_back(Json::Parse(report.body)["level"].Dump() + " " + report.headers["authorization"]);
    }
    EXPECT_THAT(sent,
                ElementsAre("1 Bearer stale", "1 Bearer stale", "1 Bearer fresh", "2 Bearer fresh", "3 Bearer fresh"));
    EXPECT_THAT(ServiceCalls("attribution", "GetDeviceId"), IsEmpty());
}

}  // namespace
}  // namespace kio
