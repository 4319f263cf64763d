#include <thread>

#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "platform/outside/ad_services.h"
#include "platform/standins/presenter.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using BannerStatus = AdManager::BannerStatus;

/// Leaves it to the test when an ad is watched out and when it closes.
struct HeldScreen : StandInPresenter {
    void ShowAd(Ad shown) override { ad = std::move(shown); }
    void SetBannerShown(std::string_view network, bool shown) override {
        std::erase(banners, network);
        if (shown) banners.emplace_back(network);
    }
    void Ask(Question, std::function<void(bool)>) override {}

    Ad ad;
    std::vector<std::string> banners;
};

class AdsTest : public ServicesTest {
protected:
    // The member initialiser of screen has already run here. The installed presenter owns the
    // object, and screen stays as a borrowed pointer to reach the held ad.
    AdsTest() { StandInPresenter::Install(std::unique_ptr<StandInPresenter>(screen)); }

    // The script has to be in place before Init, so that the networks start by it. The 1.5 seconds
    // give them time to start and load their first ads.
    void Start(std::string_view script = "{}") {
        ScriptStandIns(script);
        ads->Init();
        StepFor(1.5);
    }

    void ShowRewarded() {
        ads->ShowRewarded([this] { outcomes += "paid "; }, [this] { outcomes += "unpaid "; });
    }

    // Takes the event by value because running it may start another show, which replaces the
    // callbacks held in screen->ad. The short step afterwards lets the manager act on what was
    // reported.
    static void Happens(const Action event) {
        event();
        StepFor(0.1);
    }

    const Ref<AdManager> ads = Services::adManager;
    HeldScreen* const screen = new HeldScreen;
    std::string outcomes;
};

TEST_F(AdsTest, NothingIsReadyBeforeTheNetworksStart) {
    ShowRewarded();
    EXPECT_EQ(outcomes, "");
    EXPECT_FALSE(ads->ShowRewardedAsync().result());
    EXPECT_FALSE(ads->ShowInterstitialAsync(true).pending());
    EXPECT_EQ(ads->totalInterstitalsShownThisSession, 0);
}

TEST_F(AdsTest, ThePrimaryNetworkPaysAfterTheClose) {
    Start(R"({"mediation": {"revenue": 0.25}})");
    ShowRewarded();
    Happens(screen->ad.onWatched);
    EXPECT_EQ(outcomes, "");
    Happens(screen->ad.onClosed);
    EXPECT_EQ(outcomes, "paid ");
    EXPECT_EQ(Prefs::GetInt("TotalRewardedWatched"), 1);
    EXPECT_EQ(ads->lastRewardedShowTime.Value(), kNow);
    EXPECT_EQ(AnalyticsLevelCompletionEventTracker::RewardedWatchedTotal(), 1);
    EXPECT_THAT(AnalyticsEvents("c_Rewarded_Total"), ElementsAre(R"({"level":"0001","source":"MAX"})"));
    EXPECT_THAT(AnalyticsEvents("ad_impression"),
                ElementsAre(R"({"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"primary-rewarded",)"
                            R"("ad_format":"REWARDED","value":0.25,"currency":"USD"})"));

    // The flag outlives the ad by about three seconds: with the 0.1 already stepped, it still
    // stands at 2.8 and is down at 3.2.
    StepFor(2.7);
    EXPECT_TRUE(ads->isAdPlaying());
    StepFor(0.4);
    EXPECT_FALSE(ads->isAdPlaying());
}

TEST_F(AdsTest, TheBackfillPaysAtOnceFromItsFirstReadyUnit) {
    // The primary network has nothing to show and the first backfill unit is empty, so the second
    // unit is used. It pays as soon as the ad is watched, and the close must not pay again.
    Start(R"({"mediation": {"noFill": true}, "backfill": {"noFill": ["backfill-rewarded-1"]}})");
    ShowRewarded();
    Happens(screen->ad.onWatched);
    EXPECT_EQ(outcomes, "paid ");
    Happens(screen->ad.onClosed);
    EXPECT_EQ(outcomes, "paid ");
    EXPECT_THAT(ServiceCalls("backfill", "Show", "unit"), ElementsAre("backfill-rewarded-2"));
    EXPECT_THAT(AnalyticsEvents("c_Rewarded_Total"), ElementsAre(R"({"level":"0001","source":"ADMOB"})"));
}

/// The same promises hold on either network; the parameter is the one that has ads.
class EitherNetworkTest : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    // Switches the other network off, so that the results can come from the tested one alone. For
    // mediation with no members it gives backfill a starts of false and mediation an empty object.
    std::string Script(std::vector<JsonMember> members = {}) const {
        return Json::Object({{GetParam() == "mediation" ? "backfill" : "mediation", Json::Object({{"starts", false}})},
                             {GetParam(), Json::Object(std::move(members))}})
            .Dump();
    }
};

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetworkTest, testing::Values("mediation", "backfill"));

TEST_P(EitherNetworkTest, ARewardReportedAfterTheCloseIsNotPaid) {
    Start(Script());
    ShowRewarded();
    // Called without a step in between, so the reward arrives before a frame has passed since the
    // close.
    screen->ad.onClosed();
    Happens(screen->ad.onWatched);
    EXPECT_EQ(outcomes, "unpaid ");
    EXPECT_EQ(ads->TotalRewardedWatched(), 0);
    EXPECT_EQ(ads->lastRewardedShowTime.Value(), DateTime::Min());
}

TEST_P(EitherNetworkTest, AShowThatFailsEndsWithOneCallbackAndReloads) {
    Start(Script());
    for (const char* failure : {"displayError", "showThrows"}) {
        SCOPED_TRACE(failure);
        ScriptStandIns(Script({{failure, "Broken"}}));
        outcomes.clear();
        ShowRewarded();
        const Task<> interstitial = ads->ShowInterstitialAsync(true);
        StepFor(0.3);
        EXPECT_EQ(outcomes, "unpaid ");
        EXPECT_FALSE(interstitial.pending());
        EXPECT_FALSE(ads->isAdPlaying());
        // Both formats must be loaded again, or the next round would have nothing to show.
        EXPECT_TRUE(ads->isRewardedReady() && ads->IsInterstitialReady());
    }
    EXPECT_THAT(AnalyticsEvents("c_Rewarded_Total"), IsEmpty());
    EXPECT_THAT(Log::TakeErrors(), testing::Each(HasSubstr("received error: Broken")));
}

TEST_P(EitherNetworkTest, AnAdShownSoonAfterAnotherKeepsThePlayingFlag) {
    Start(Script());
    ShowRewarded();
    Happens(screen->ad.onClosed);
    // The first ad's flag would run out about three seconds after its close, some two seconds into
    // the five stepped below. The second ad is still open then, so that old timer must not clear
    // the flag.
    StepFor(1);
    ShowRewarded();
    StepFor(5);
    EXPECT_TRUE(ads->isAdPlaying());
}

TEST_P(EitherNetworkTest, FailedLoadsBackOffUpToAMinute) {
    ScriptStandIns(Json::Parse(Script({{"noFill", true}})).Set("bidding", Json::Object({{"starts", false}})).Dump());
    const auto loads = [&] { return std::ranges::count(ServiceCalls(GetParam(), "Load", "format"), "Interstitial"); };
    ads->Init();
    StepFor(1);
    int expected = 1;
    // Looked at a second after each try, and a second before the next.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
        // The waits double from 2 to 64 seconds and then stay there. For the first, the count is
        // still 1 at 1.5 seconds after Init and 2 at 3.1.
        StepFor(wait - 1.5);
        EXPECT_EQ(loads(), expected);
        StepFor(1.6);
        EXPECT_EQ(loads(), ++expected);
    }
}

TEST_F(AdsTest, ACallbackMayStartTheNextShow) {
    Start(R"({"mediation": {"starts": false}, "backfill": {"viewer": "Watches"}})");
    // The first reward starts a second show from inside its own callback. Only the second show
    // writes paid, so one word with two watched ads proves that both ran to the end.
    ads->ShowRewarded([this] { ShowRewarded(); });
    StepFor(0.3);
    EXPECT_EQ(outcomes, "paid ");
    EXPECT_EQ(ads->TotalRewardedWatched(), 2);
}

TEST_F(AdsTest, InterstitialsAreCountedAndStopWhenAdsAreRemoved) {
    Start();
    // Both shows are logged, but the session total rises only for the one passed true.
    for (const bool counted : {true, false}) {
        const Task<> closed = ads->ShowInterstitialAsync(counted);
        StepFor(1);
        EXPECT_TRUE(closed.pending());
        Happens(screen->ad.onClosed);
        EXPECT_FALSE(closed.pending());
        StepFor(1);
    }
    EXPECT_EQ(ads->totalInterstitalsShownThisSession, 1);
    EXPECT_EQ(ads->lastInterstitialShowTime.Value(), kNow);
    EXPECT_EQ(AnalyticsEvents("c_Interstital_Total").size(), 2u);

    ads->ShowBanner();
    User::cur().SetRemovedAds(true);
    ads->ShowBanner();
    EXPECT_THAT(screen->banners, IsEmpty());
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_TRUE(ads->isRewardedReady());
}

TEST_F(AdsTest, TheBannerIsHandedFromTheBackfillToThePrimaryNetwork) {
    ads->ShowBanner();
    EXPECT_EQ(ads->bannerStatus(), BannerStatus::WaitingAd);
    // With the primary network held back by 2 seconds, the backfill is the one ready after 1.5.
    // Once the primary has loaded, it takes over and the backfill banner goes.
    Start(R"({"mediation": {"delay": 2}})");
    EXPECT_THAT(screen->banners, ElementsAre("backfill"));
    StepFor(4);
    EXPECT_THAT(screen->banners, ElementsAre("mediation"));
    EXPECT_EQ(ads->bannerStatus(), BannerStatus::Max);
    ads->HideBanner();
    EXPECT_THAT(screen->banners, IsEmpty());
}

TEST_F(AdsTest, ABannerHiddenWhileAwaitedNeverAppears) {
    ads->ShowBanner();
    // Hiding cancels the waiting request, so the networks that start afterwards have nothing to
    // show.
    ads->HideBanner();
    Start();
    EXPECT_THAT(screen->banners, IsEmpty());
}

TEST_F(AdsTest, FailedBidsAreAttachedAndStopNothing) {
    Start(R"({"bidding": {"bidError": "No bid"}})");
    EXPECT_THAT(ServiceCalls("bidding", "RequestBid", "slot"),
                ElementsAre("rewarded-slot", "banner-slot", "interstitial-slot"));
    EXPECT_THAT(ServiceCalls("mediation", "SetLocalExtraParameter", "key"),
                ElementsAre("amazon_ad_error", "amazon_ad_error", "amazon_ad_error"));
    EXPECT_THAT(ServiceCalls("mediation", "SetBannerPlacement", "placement"), ElementsAre("MY_BANNER_PLACEMENT"));
    EXPECT_EQ(ServiceCalls("mediation", "Load").size(), 4u);
}

TEST_F(AdsTest, ABidFromAnotherThreadWaitsForTheMainThread) {
    struct HeldBidder : BiddingService {
        void Start(const Config&) override {}
        bool IsInitialized() const override { return true; }
        void RequestBid(const Request&, std::function<void(Answer)> onAnswer) override { answer = std::move(onAnswer); }

        std::function<void(Answer)> answer;
    };
    auto* const bidder = new HeldBidder;
    BiddingService::Install(std::unique_ptr<BiddingService>(bidder));
    Start();
    // The join makes sure the answer has been given before the next check, so the empty list shows
    // that it is waiting for a frame.
    std::thread(bidder->answer, BiddingService::Answer{{}, "Bid"}).join();
    EXPECT_THAT(ServiceCalls("mediation", "SetLocalExtraParameter"), IsEmpty());
    StepFrame();
    EXPECT_THAT(ServiceCalls("mediation", "SetLocalExtraParameter", "key"), ElementsAre("amazon_ad_response"));
}

TEST_F(AdsTest, LevelCaps) {
    struct Case {
        std::optional<int> first;
        int every;
        std::vector<int> passing;
    };
    *Rules::interstitialFirstInstallCapValues = {};
    // With a first level, the passing levels lie whole steps beyond it: 10 and 3 give 13 and 16,
    // but not 10 itself. Without one, multiples of the step pass, so 8 gives 8 and 16 and the
    // disabled 5 changes nothing. A step of 0 lets no level pass, and a negative step acts by its
    // size: 12 and -2 give 14 and 16.
    for (const auto& [first, every, passing] : {Case{10, 3, {13, 16}}, Case{{}, 8, {8, 16}}, Case{{}, 0, {}},
                                                Case{12, -2, {14, 16}}, Case{14, -1, {15, 16}}}) {
        *Rules::interstitialNormalCapValues = {.interstitialCapFirstLevelEnabled = first.has_value(),
                                               .interstitialCapFirstLevel = first.value_or(5),
                                               .interstitialCapPerLevelEnabled = true,
                                               .interstitialCapPerLevel = every};
        std::vector<int> passed;
        for (int level = 1; level <= 16; ++level) {
            User::cur().SetLevel(level);
            if (!ads->IsInterstitialCapped()) passed.push_back(level);
        }
        EXPECT_EQ(passed, passing) << "every " << every;
    }
}

TEST_F(AdsTest, TheCapsAreReadUnderTheNamesTheyAreServedWith) {
    Rules::interstitialFirstInstallCapValues.Set("{}");
    // The keys are matched as spelled here, so tidying interstital or interstial would leave those
    // rules unread.
    Rules::interstitialNormalCapValues.Set(
        R"({"interstital_time_cap_enabled": true, "interstitial_time_cap_second": 60,)"
        R"("interstial_cap_after_rewarded_enabled": true, "interstial_cap_after_rewarded_second": 90,)"
        R"("interstital_cap_after_IAP_enabled": true, "interstitial_cap_after_hour": 1})");
    // Checks both sides of a limit: capped one second before it, free exactly on it. The clock
    // stays moved, so later calls start from there.
    const auto expectCappedFor = [&](int seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds - 1));
        EXPECT_TRUE(ads->IsInterstitialCapped()) << seconds;
        Clock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_FALSE(ads->IsInterstitialCapped()) << seconds;
    };
    ads->lastInterstitialShowTime.SetValue(Clock::Now());
    EXPECT_TRUE(Prefs::HasKey("lastInterstitialShowTime"));
    expectCappedFor(60);
    ads->lastRewardedShowTime.SetValue(Clock::Now());
    EXPECT_TRUE(Prefs::HasKey("lastRewardedShowTime"));
    expectCappedFor(90);
    User::cur().madeIAP = true;
    // This cap also counts from the rewarded show, 90 seconds ago by now, so 3600 - 90 = 3510
    // seconds remain.
    expectCappedFor(3600 - 90);
}

TEST_F(AdsTest, TimeAndSessionCaps) {
    // Refers to the live rules, just reset, so the assignment further down changes what the
    // manager reads.
    auto& install = *Rules::interstitialFirstInstallCapValues = {};
    *Rules::interstitialNormalCapValues = {.interstitialTimeCapEnabled = true,
                                           .interstitialTimeCapSeconds = 60,
                                           .interstitialCapAfterRewardedEnabled = true,
                                           .interstitialCapAfterRewardedSeconds = 90,
                                           .interstitialCapAfterIAPEnabled = true,
                                           .interstitialCapAfterHour = 2};
    const auto expectCappedFor = [&](int seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds - 1));
        EXPECT_TRUE(ads->IsInterstitialCapped()) << seconds;
        Clock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_FALSE(ads->IsInterstitialCapped()) << seconds;
    };
    EXPECT_FALSE(ads->IsInterstitialCapped());
    // Before any ad the caps count from the earliest date, which an offset must not wrap around.
    int& cap = Rules::interstitialNormalCapValues->interstitialTimeCapSeconds;
    cap = -60;
    EXPECT_FALSE(ads->IsInterstitialCapped());
    cap = 60;

    ads->lastInterstitialShowTime.SetValue(Clock::Now());
    expectCappedFor(60);
    ads->lastRewardedShowTime.SetValue(Clock::Now());
    expectCappedFor(90);
    User::cur().madeIAP = true;
    expectCappedFor(7200 - 90);

    // By now the normal caps have run out, so these decide alone. An hour must pass from
    // firstOpenDate, and there must be more than two sessions: with 3 the hour is the only limit
    // left, with 2 the session count still caps.
    install = {true, 1, true, 2};
    User::cur().firstOpenDate = Clock::Now();
    User::cur().sessionCount = 3;
    expectCappedFor(3600);
    User::cur().sessionCount = 2;
    EXPECT_TRUE(ads->IsInterstitialCapped());
}

}  // namespace
}  // namespace kio
