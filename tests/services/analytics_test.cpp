#include "data/levels/level_selection.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "support/net/loopback_server.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using namespace AnalyticsManager;
namespace Tracker = AnalyticsLevelCompletionEventTracker;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public ServicesTest {
protected:
    // The in-house reports go over HTTP, so the device must count as online and the server setting
    // must point at the loopback server before anything is logged.
    AnalyticsTest() {
        Device::SetOffline(false);
        Settings::Override("cloud", "serverOverride", server.url());
        server.On("/", Reply::Ok(""));
    }

    /// The bodies that reached our own back-end.
    std::string InHouse() const {
        // Time is stepped first so that requests under way can arrive. The bodies since the test
        // began are joined, so text from earlier events is found as well.
        StepFor(0.1);
        std::string bodies;
        for (const ReceivedRequest& request : server.requests()) bodies += request.body;
        return bodies;
    }

    LoopbackServer server;
};

TEST_F(AnalyticsTest, ParametersAreWrittenInTheHouseStyle) {
    User::cur().SetLevel(12345);
    User::cur().firstOpenDate = kNow.AddHours(-71);
    // The second argument is taken off the level, 12345 - 1, and numbers are padded to at least
    // four digits with the sign in front. The day counts whole days since firstOpenDate, so 71
    // hours give 2.
    LogFirebaseEventWithLevel("x", 1);
    LogFirebaseEventWithIntDimension("x", "amount", -5);
    LogFirebaseEvent_IAP("x");
    LogFirebaseEventSingle("x");
    // Sends nothing, as the first call has left event_sent_x behind.
    LogFirebaseEventSingle("x");
    EXPECT_THAT(AnalyticsEvents("x"), ElementsAre(R"({"level":"12344"})", R"({"amount":"-0005"})",
                                                  R"({"level":"12345","day":"0002"})", "{}"));
    EXPECT_EQ(Prefs::GetInt("event_sent_x"), 1);

    LevelSelection::gameMode = GameMode::Daily;
    LevelSelection::dailyYear = 2024;
    LevelSelection::dailyMonth = 3;
    LevelSelection::dailyDay = 7;
    LogFirebaseEventWithLevel("x");
    EXPECT_THAT(AnalyticsEvents("x_Daily"), ElementsAre(R"({"date":"2024_03_07"})"));
}

TEST_F(AnalyticsTest, AKeyWithoutAValueSendsNothing) {
    // Three entries leave c without a value, and the whole event is dropped rather than sent with
    // the pair that is complete.
    LogFirebaseEventWithParameters("x", {"a", "b", "c"});
    LogPellucorEvent("x", {"a", 1, "c"});
    EXPECT_THAT(AnalyticsEvents("x"), IsEmpty());
    EXPECT_EQ(InHouse(), "");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("2(cur3)!"), HasSubstr("multiple of 2! Aborting.")));
}

TEST_F(AnalyticsTest, ADeviceThatRanATestBuildSendsNoEvents) {
    // Stored before Init. The flag stops events on all the routes tried below, yet user properties
    // and crash lines still go through.
    Prefs::SetInt("DID_USE_TEST_BUILD", 1);
    Finish(Init());
    LogFirebaseEventWithLevel("x");
    TrackAdjustEvent({"abc123"});
    LogPellucorEvent("x", {"a", 1});
    LogPellucorEventWithLevel("x");
    SetFirebaseUserProperty("kept", "yes");
    EXPECT_THAT(ServiceCalls("analytics", "LogEvent"), IsEmpty());
    EXPECT_THAT(ServiceCalls("attribution", "TrackEvent"), IsEmpty());
    EXPECT_EQ(InHouse(), "");
    EXPECT_THAT(ServiceCalls("analytics", "SetUserProperty", "name"), ElementsAre("kept"));
    EXPECT_THAT(ServiceCalls("crash", "Log", "line"), testing::Contains("Firebase analytics initialized"));
}

TEST_F(AnalyticsTest, PushRegistersOnceWhenAnalyticsIsReady) {
    // Both calls come before analytics is ready, so they must wait and then end in one
    // subscription between them.
    CloudMessagingManager::Init();
    CloudMessagingManager::Init();
    EXPECT_THAT(ServiceCalls("push", "Subscribe"), IsEmpty());
    Finish(Init());
    EXPECT_EQ(ServiceCalls("push", "Subscribe").size(), 1u);
    CloudMessagingManager::Init();
    EXPECT_EQ(ServiceCalls("push", "Subscribe").size(), 1u);
}

TEST_F(AnalyticsTest, AFailedStartCompletesAndIsNotTriedAgain) {
    ScriptStandIns(R"({"analytics": {"startError": "Broken"}})");
    Finish(Init());
    // The service could start now, but the first failure stands: there is no second attempt, and
    // one error is logged.
    ScriptStandIns("{}");
    Finish(Init());
    EXPECT_FALSE(isFirebaseInitialized());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Firebase analytics initialization failed: Broken")));
}

TEST_F(AnalyticsTest, ANormalWinReportsTheAttemptAndEverythingSinceTheLastWin) {
    User& user = User::cur();
    user.SetGold(77);
    // The owned amounts differ so that a mixed-up field shows. The report names the preboosters
    // differently: tornado is kio_wind, plusOne is kio_deck and yinYang is kio_touch.
    user.boostersOwned = {{Booster::discard, 1}, {Booster::undo, 2}, {Booster::shuffle, 3}};
    user.preboosterData.SetPreBoosterAmount(Prebooster::tornado, 4);
    user.preboosterData.SetPreBoosterAmount(Prebooster::plusOne, 5);
    user.preboosterData.SetPreBoosterAmount(Prebooster::yinYang, 6);
    // Each round clears the attempt, so the report shows 1 for what the last round used, while the
    // totals go on. The mode decides what is added to them: four equal rounds give 2 for the
    // boosters, 3 for play-ons and 4 for interstitials.
    for (const GameMode mode : {GameMode::Normal, GameMode::Daily, GameMode::Bonus, GameMode::Normal}) {
        LevelSelection::gameMode = mode;
        Tracker::ResetPerLevelData();
        Tracker::AddBoosterUsed(Booster::undo);
        Tracker::AddPreboosterUsed(Prebooster::plusOne);
        Tracker::AddUsedPlayOn(true);
        Tracker::AdWatched(true);
    }
    LogLevelCompletionEvent_Normal(75);

    const std::string id = R"("level_id":")" + Rules::GetLevelId(75) + "\",";
    const std::string totals =
        R"("duration_TOTAL":0,"used_discard_TOTAL":0,"used_undo_TOTAL":2,"used_shuffle_TOTAL":0,)"
        R"("used_kio_wind_TOTAL":0,"used_kio_deck_TOTAL":2,"used_kio_touch_TOTAL":0,"used_play_on_with_coin_TOTAL":0,)"
        R"("used_play_on_with_rewarded_TOTAL":3,"watched_interstitial_TOTAL":4,"watched_rewarded_TOTAL":0)";
    const std::string attempt =
        R"("duration":0,"owned_gold":77,"owned_discard":1,"owned_undo":2,"owned_shuffle":3,"used_discard":0,)"
        R"("used_undo":1,"used_shuffle":0,"owned_kio_wind":4,"owned_kio_deck":5,"owned_kio_touch":6,"used_kio_wind":0,)"
        R"("used_kio_deck":1,"used_kio_touch":0,"used_play_on_with_coin":0,"used_play_on_with_rewarded":1,)"
        R"("watched_interstitial":1,"watched_rewarded":0)";
    EXPECT_THAT(ServiceCalls("analytics", "LogEvent", "name"),
                ElementsAre("c_CompleteLevel", "c_CompleteLevel2", "c_CompleteLevel_0075"));
    EXPECT_THAT(AnalyticsEvents("c_CompleteLevel"), ElementsAre(R"({"level":"0075",)" + id + totals + "}"));
    EXPECT_THAT(AnalyticsEvents("c_CompleteLevel2"), ElementsAre(R"({"level":"0075",)" + attempt + "}"));
    EXPECT_THAT(InHouse(), HasSubstr(R"({"level":75,)" + id + attempt + "," + totals + "}"));

    Tracker::ResetTotalData();
    LogLevelCompletionEvent_Normal(76);
    EXPECT_THAT(AnalyticsEvents("c_CompleteLevel").back(), testing::Not(testing::ContainsRegex("TOTAL\":[1-9]")));
    // Level 75 has an event of its own, level 76 has none.
    EXPECT_THAT(AnalyticsEvents("c_CompleteLevel_0076"), IsEmpty());
}

TEST_F(AnalyticsTest, TheTotalsOfAnEarlierRunAreReadUnderTheirStoredNames) {
    const std::pair<const char*, int> stored[] = {
        {"AnalyticsLevelCompletionEventTracker_timePassedTotal", 1},
        {"boostersUsed_discard", 2},
        {"boostersUsed_undo", 3},
        {"boostersUsed_shuffle", 4},
        {"preboostersUsedTotal_tornado", 5},
        {"preboostersUsedTotal_plusOne", 6},
        {"preboostersUsedTotal_yinYang", 7},
        {"usedPlayOnWithCoinTotal", 8},
        {"usedPlayOnWithRewarded", 9},
        {"interstitialWatchedTotal", 10},
        {"rewardedWatchedTotal", 11},
    };
    // A different value under each key makes a swapped name show as a wrong number.
    for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
    LogLevelCompletionEvent_Normal(3);
    EXPECT_THAT(AnalyticsEvents("c_CompleteLevel"),
                ElementsAre(testing::EndsWith(
                    R"("duration_TOTAL":1,"used_discard_TOTAL":2,"used_undo_TOTAL":3,"used_shuffle_TOTAL":4,)"
                    R"("used_kio_wind_TOTAL":5,"used_kio_deck_TOTAL":6,"used_kio_touch_TOTAL":7,)"
                    R"("used_play_on_with_coin_TOTAL":8,"used_play_on_with_rewarded_TOTAL":9,)"
                    R"("watched_interstitial_TOTAL":10,"watched_rewarded_TOTAL":11})")));

    Tracker::ResetTotalData();
    // The default of -1 tells a stored 0 from a missing key, so the reset has to write zeros and
    // not delete.
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
}

TEST_F(AnalyticsTest, TheOtherModesHaveTheirOwnReports) {
    LogFirebaseEvent_LevelCompletion_Daily(2024, 3, 7);
    LogFirebaseEvent_LevelCompletion_Challenge(40, 3);
    LogFirebaseEvent_LevelCompletion_Arcade("run_2", GameMode::KioRun);
    // The count pins the number of members without listing them: the challenge report has its two
    // level fields and 18 more, 20 in all.
    const auto expect = [](const char* name, std::size_t count, const char* start) {
        const std::string event = AnalyticsEvents(name).at(0);
        EXPECT_EQ(Json::Parse(event).size(), count) << name;
        EXPECT_THAT(event, testing::StartsWith(start));
    };
    expect("c_CompleteLevel_Daily", 13, R"({"date":"2024_03_07","duration")");
    expect("c_CompleteLevel_Challenge", 20, R"({"level":"0040","challenge_level_id":"0003","duration")");
    expect("c_Complete_Arcade", 14, R"({"game_mode":"KioRun","level_id":"run_2","duration")");
    EXPECT_THAT(InHouse(), HasSubstr(R"({"level":40,"challenge_level_id":3,)"));
    EXPECT_THAT(InHouse(), testing::AllOf(HasSubstr("c_CompleteLevel_Daily"), testing::Not(HasSubstr("Arcade"))));
}

TEST_F(AnalyticsTest, TheJournalIsBounded) {
    const std::string line(StandIn::kJournalBytes / 4, 'x');
    // 21 quarters are more than five times the limit, so the journal must have rolled over: one
    // line is left to read, and the older file stays under twice the limit.
    for (int i = 0; i < 21; ++i) LogCrashlytics(line);
    EXPECT_EQ(ServiceCalls("crash", "Log").size(), 1u);
    EXPECT_LT(Files::Size(UserFolder::File("services.jsonl.1")), 2 * StandIn::kJournalBytes);
}

}  // namespace
}  // namespace kio
