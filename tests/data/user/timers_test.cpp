/*
 * Checks what starts, ends and clears with time: weekly windows, offers, unlimited periods, the
 * daily reward and the race stages. Weekly windows, the daily reward and the race need the server
 * time from SetServerTime, while offers and unlimited periods run on the Clock. An offer starts
 * its run when it is read, so reads are part of the sequence. StepFor runs frames and
 * Clock::Advance moves the time, and announcements that come with a tick need both.
 */
#include "data/rules/ad_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "data/user/user_test.h"

namespace kio {
namespace {

class UserTimers : public UserTest {};

TEST_F(UserTimers, AWeeklyWindowClearsItsProgressOncePerWeek) {
    const DateTime friday(2026, 3, 13);
    // Looks the user up on each call, so that no reference is held across Reload.
    const auto pearls = []() -> auto& { return user().pearlTileProgress; };
    Rules::pearlTileRules->targets = {10, 25, 50};
    user().SetLevel(1000);
    pearls().value = pearls().index = pearls().pearlsToAdd = 2;
    EXPECT_EQ(pearls().eventData.GetEndDate(), std::nullopt);

    SetServerTime(kNow);
    // A known time outside the window gives DateTime::Min, whereas an unknown server time gives no
    // end date at all.
    EXPECT_EQ(pearls().eventData.GetEndDate(), DateTime::Min());
    EXPECT_EQ(user().goldenTileV2Progress.eventData.GetEndDate(), friday);
    EXPECT_EQ(pearls().value, 2);

    SetServerTime(friday);
    EXPECT_EQ(pearls().eventData.DurationLeft(), Hours(72));
    EXPECT_EQ(pearls().value + pearls().index + pearls().pearlsToAdd, 0);
    pearls().value = 8;
    EXPECT_FALSE(pearls().HasRewardsToGive());
    // Pending pearls count toward the target: 8 and 2 make the first target of 10.
    pearls().pearlsToAdd = 2;

    Reload();
    SetServerTime(friday + Hours(72) - Minutes(1));
    EXPECT_EQ(pearls().eventData.DurationLeft(), Minutes(1));
    EXPECT_TRUE(pearls().HasRewardsToGive());
    pearls().index = 3;
    EXPECT_FALSE(pearls().HasRewardsToGive());

    SetServerTime(friday + Hours(72));
    EXPECT_FALSE(pearls().eventData.isActive());
    SetServerTime(friday.AddDays(8));
    // The new window is first seen on its second day and still clears the 8 left from the one
    // before.
    EXPECT_TRUE(pearls().eventData.isActive());
    EXPECT_EQ(pearls().value, 0);

    user().SetLevel(Rules::pearlTileRules->unlockAfterLevel);
    EXPECT_FALSE(pearls().eventData.isActive());
}

TEST_F(UserTimers, AnOfferRunsCoolsDownAndRestartsItsChain) {
    auto& rules = *Rules::rewardedRules;
    rules.endless_gift_showFirstAtLevel = 1;
    rules.endless_gift_durationHours = 24;
    rules.endless_gift_cooldownDurationHours = 48;
    auto& gift = user().endlessGiftProgress;
    EXPECT_EQ(gift.eventData.SaleDurationLeft(), Hours(24));
    gift.curIndex = gift.adsWatchedForCurIndex = 4;

    Clock::Advance(Hours(20));
    rules.endless_gift_enabled = false;
    EXPECT_FALSE(gift.eventData.isSaleOn());
    EXPECT_EQ(gift.eventData.GetNextStartTime(), std::nullopt);
    rules.endless_gift_enabled = true;
    // The run goes on while the offer is disabled: 24 hours less 20 leaves 4.
    EXPECT_EQ(gift.eventData.SaleDurationLeft(), Hours(4));

    Clock::Advance(Hours(52));
    EXPECT_FALSE(gift.eventData.isSaleOn());
    // The 20 and 52 hours make 72, the run of 24 plus the cooldown of 48. At that very moment the
    // offer is still off and its chain untouched. The read a minute later starts a new run, with
    // the full 24 hours counted from that read, and clears the chain.
    EXPECT_EQ(gift.eventData.GetNextStartTime(), Clock::Now());
    EXPECT_EQ(gift.curIndex, 4);

    Clock::Advance(Minutes(1));
    EXPECT_EQ(gift.eventData.SaleDurationLeft(), Hours(24));
    EXPECT_EQ(gift.curIndex + gift.adsWatchedForCurIndex, 0);
}

TEST_F(UserTimers, EachOfferOpensAtItsLevelAndClosesOnceBought) {
    auto& shop = user().shopData;
    // The first four rules name the last level without the offer, hence the 1 added; the other two
    // name the level that opens it.
    const std::pair<TimedEventData*, int> firstLevels[] = {
        {&shop.shopSale, Rules::shop->saleShowFirstLevel + 1},
        {&shop.removeAdsSale, Rules::shopRemoveAdsPopupRules->showHomeIconAfterLevel + 1},
        {&shop.starterPackSale, Rules::shopStarterPackOfferRules->showFirstAtLevel + 1},
        {&shop.kioOfferSale, Rules::shopKioOfferRules->showFirstAtLevel + 1},
        {&user().endlessGiftProgress.eventData, Rules::rewardedRules->endless_gift_showFirstAtLevel},
        {&user().endlessSaleProgress.eventData, Rules::endlessSaleRules->showFirstAtLevel},
    };
    for (const auto& [offer, level] : firstLevels) {
        user().SetLevel(level - 1);
        EXPECT_FALSE(offer->isSaleOn()) << level;
        user().SetLevel(level);
        EXPECT_TRUE(offer->isSaleOn()) << level;
    }

    user().SetLevel(1000);
    user().SetRemovedAds(true);
    shop.IsStarterPackPurchased = shop.IsKioOffer1Purchased = shop.IsKioOffer3Purchased = true;
    EXPECT_FALSE(shop.removeAdsSale.isSaleOn());
    EXPECT_FALSE(shop.starterPackSale.isSaleOn());
    EXPECT_TRUE(shop.kioOfferSale.isSaleOn());
    shop.IsKioOffer2Purchased = true;
    EXPECT_FALSE(shop.kioOfferSale.isSaleOn());
}

TEST_F(UserTimers, AnUnlimitedPeriodAddsUpAndAnnouncesItsEnd) {
    SafeInfiniteValue value;
    const Heard changed(value.OnChange);
    value.AddDuration(600);
    Clock::Advance(Minutes(5));
    value.AddDuration(Minutes(10));
    // Five of the first ten minutes are left, and ten more make 15, or 900 seconds.
    EXPECT_EQ(value.GetDurationLeft(), Minutes(15));
    EXPECT_EQ(value.lastValue, 900);

    Clock::Advance(Hours(1));
    EXPECT_FALSE(value.IsActive());
    StepFor(2);
    EXPECT_EQ(changed.times, 2) << "it ran out unobserved";

    value.AddDuration(2);
    Clock::Advance(Minutes(1));
    StepFor(5);
    // The first two changes came from the additions above; the third addition and, this time, the
    // end of the period make four.
    EXPECT_EQ(changed.times, 4);
    EXPECT_FALSE(value.IsActive());
}

TEST_F(UserTimers, APeriodWatchedCloselyIsAnnouncedOnceItIsOver) {
    User::Init();
    StepFor(0.5);  // Between two ticks.
    auto& doubled = user().rewardMultiplierData.value;
    auto& boosters = user().infiniteBoosterData;
    doubled.AddDuration(3);
    boosters.AddInfiniteBoosterDuration(Booster::undo, 3);

    std::vector<bool> activeWhenAnnounced;
    Tracked listener;
    // Listening starts after the periods are added, so only their ends are recorded. Reading false
    // inside the callback shows that a period is already over when it is announced.
    doubled.OnChange.Add(&listener, [&] { activeWhenAnnounced.push_back(doubled.IsActive()); });
    boosters.OnInfiniteBoostersChanged.Add(&listener,
                                           [&] { activeWhenAnnounced.push_back(boosters.HasAnyInfiniteBoosters()); });
    for (int tenth = 0; tenth < 60; ++tenth) {
        Clock::Advance(TimeSpan::FromSeconds(0.1));
        StepFor(0.1);
        EXPECT_EQ(doubled.IsActive(), boosters.HasAnyInfiniteBoosters());
    }
    EXPECT_EQ(activeWhenAnnounced, std::vector({false, false}));
}

TEST_F(UserTimers, BoostersThatEndTogetherAreAnnouncedOnce) {
    auto& boosters = user().infiniteBoosterData;
    boosters.AddInfiniteBoosterDuration(Booster::undo, 2);
    boosters.AddInfiniteBoosterDuration(Booster::shuffle, 2);
    EXPECT_TRUE(boosters.HasAnyInfiniteBoosters());
    EXPECT_FALSE(boosters.HasInfiniteBooster(Booster::discard));

    const Heard changed(boosters.OnInfiniteBoostersChanged);
    // After one second both boosters still run. The tick at two seconds ends both with one
    // announcement, and the third finds nothing left to end.
    for (const int expected : {0, 1, 1}) {
        Clock::Advance(TimeSpan::FromSeconds(1));
        User::DecreaseDurations();
        EXPECT_EQ(changed.times, expected);
    }
}

TEST_F(UserTimers, TheDailyRewardWaitsTwentyTwoHoursAndEndsAfterSevenClaims) {
    user().SetLevel(1000);
    auto& daily = user().dailyRewardData;
    EXPECT_FALSE(daily.CanShow());

    DateTime now = kNow;
    for (int day = 0; day < 7; ++day, now += Hours(22)) {
        SetServerTime(now);
        EXPECT_TRUE(daily.CanShow() && daily.CanClaimCurDay());
        EXPECT_EQ(daily.CurDay(), day);
        daily.lastClaimDate = now;
        daily.SetLastClaimedDay(day);
        SetServerTime(now + Hours(22) - Minutes(1));
        EXPECT_FALSE(daily.CanClaimCurDay());
    }
    SetServerTime(now);
    // The 22 hours have passed by now, so it is the seventh claim that hides the reward, not the
    // wait.
    EXPECT_FALSE(daily.CanShow());
}

TEST_F(UserTimers, TheRaceStagesStartOverOnMonday) {
    auto& race = user().watersPathData;
    // An hour before week 0 gives -1, so the count of weeks has to round down and not toward zero.
    EXPECT_EQ(race.GetWeekNo(DateTime(2023, 9, 24, 23)), -1);
    EXPECT_EQ(race.GetWeekNo(DateTime(2023, 10, 1, 23, 59)), 0);
    EXPECT_EQ(race.GetWeekNo(DateTime(2023, 10, 2)), 1);

    SetServerTime();
    // Stage 2 is the last, so completing it leads to no further stage.
    for (const int next : {0, 1, 2, 2}) {
        EXPECT_EQ(race.GetNextStage(), next);
        race.SetCompletedStage(next);
    }
    SetServerTime(DateTime(2026, 3, 16));
    EXPECT_EQ(race.GetNextStage(), 0);
}

}  // namespace
}  // namespace kio
