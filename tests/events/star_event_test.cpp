/*
 * Adds stars one at a time through StarEvent::AddStar and checks the rewards they pay, the step
 * kept for display and the attribution milestones they send. The fixture replaces the shared rules
 * with a short ladder, so payouts can be worked out by hand, and puts the shipped rules back
 * afterwards. Progress lives in User::cur().starEventData, while Prefs holds the campaign details
 * and the keys that mark milestones as sent.
 */
#include "events/star/star_event.h"

#include <set>
#include <string>
#include <vector>

#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "platform/storage/prefs.h"
#include "services/attribution/adjust_manager.h"
#include "support/stand_ins.h"
#include "support/ui_test.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Rules::StarEventRules::RewardType;

/// A player past the ladder's first levels, whose campaign is known.
class StarEventTest : public UiTest {
protected:
    StarEventTest() {
        User::cur().SetLevel(40);
        User::cur().starEventData = {};
        // Enough play for every milestone, unless a test says otherwise.
        User::cur().totalGameplayPlayDuration = 90 * 60;
        Prefs::SetString(AdjustManager::kNetworkKey, "Organic");
        Prefs::SetString(AdjustManager::kCampaignKey, "");
        Prefs::SetString(AdjustManager::kChannelKey, "Organic");
        Rules::StarEventRules& rules = *Rules::starEventRules;
        // Each target counts stars since the previous reward and not in total, so these pay at 3
        // and at 3 + 5 = 8, and the repeating one every 10 after that.
        rules.rewards_initial = {{3, Kind::gold, 40}, {5, Kind::undo, 2}};
        rules.rewards_repeating = {{10, Kind::gold, 100}};
    }

    ~StarEventTest() override { *Rules::starEventRules = shipped_; }

    static UserStarEventData& data() { return User::cur().starEventData; }

private:
    // Copied before the constructor's body changes the shared rules, because member initializers
    // run first. The destructor relies on that order.
    const Rules::StarEventRules shipped_ = *Rules::starEventRules;
};

TEST_F(StarEventTest, TheInitialRewardsComeFirstAndThenTheRepeatingOneForEver) {
    const int undos = User::cur().GetBoosterAmount(Booster::undo);
    std::vector<int> paidAt;
    // Runs to 28 so that the repeating reward is paid twice, at 18 and 28.
    for (int star = 1; star <= 28; ++star) {
        const int gold = User::cur().Gold();
        const std::optional<StarEventStep> step = StarEvent::AddStar();
        ASSERT_TRUE(step);
        EXPECT_EQ(step->totalBefore, star - 1);
        if (!step->paid) continue;
        paidAt.push_back(star);
        EXPECT_EQ(step->starsBefore + 1, step->target) << star;
        const Reward reward = step->paid->reward();
        // Gold may rise only on a coin reward; the undo reward at star 8 must leave it unchanged.
        EXPECT_EQ(User::cur().Gold() - gold, reward.reward == RewardType::coin ? reward.value : 0) << star;
    }
    EXPECT_THAT(paidAt, ElementsAre(3, 8, 18, 28));
    EXPECT_EQ(data().totalStarsCollected, 28);
    EXPECT_EQ(data().starsCollected, 0);
    EXPECT_EQ(data().claimedRewards, 4);
    EXPECT_EQ(User::cur().GetBoosterAmount(Booster::undo), undos + 2);
}

TEST_F(StarEventTest, TheStepIsShownOnceAndNoStarComesWhileTheEventCannotShow) {
    ASSERT_TRUE(StarEvent::AddStar());
    EXPECT_TRUE(StarEvent::TakeShownStep());
    EXPECT_FALSE(StarEvent::TakeShownStep());

    // Without the campaign key no star is added. The key is put back before the level changes, so
    // the second refusal comes from the level alone.
    Prefs::DeleteKey(AdjustManager::kCampaignKey);
    EXPECT_FALSE(StarEvent::AddStar());
    Prefs::SetString(AdjustManager::kCampaignKey, "");
    User::cur().SetLevel(Rules::pathOfSuccessRules->showAfterLevel);
    EXPECT_FALSE(StarEvent::AddStar());
    EXPECT_FALSE(StarEvent::TakeShownStep());
    EXPECT_EQ(data().totalStarsCollected, 1);
}

TEST_F(StarEventTest, AStoredCountBeyondTheTargetPaysWithTheNextStar) {
    // Seven is already past the first target of 3. The next star pays that one reward, and the
    // surplus is dropped instead of carrying over to the target of 5.
    data().starsCollected = 7;
    const std::optional<StarEventStep> step = StarEvent::AddStar();
    ASSERT_TRUE(step && step->paid);
    EXPECT_EQ(step->paid->reward(), (Reward{RewardType::coin, 40}));
    EXPECT_EQ(data().starsCollected, 0);
}

TEST_F(StarEventTest, AMilestoneReachedTooEarlyIsReportedAndLostWhileLaterOnesStillGo) {
    Rules::StarEventRules& rules = *Rules::starEventRules;
    rules.adjustEventSendAtStars_1 = 2;
    rules.adjustEventSendAtStars_2 = 3;
    // Parked at 500, a total this test jumps over. They are not sent at 1000 either, which shows
    // that a milestone goes out at its exact count.
    for (int* later :
         {&rules.adjustEventSendAtStars_3, &rules.adjustEventSendAtStars_4, &rules.adjustEventSendAtStars_5,
          &rules.adjustEventSendAtStars_6, &rules.adjustEventSendAtStars_7, &rules.adjustEventSendAtStars_8,
          &rules.adjustEventSendAtStars_9}) {
        *later = 500;
    }
    const std::vector<AdjustEventData> milestones = StarEvent::Milestones();
    ASSERT_EQ(milestones.size(), 10u);

    // Play time is in seconds, so this is 4 minutes, under the 5 that the first milestone asks
    // for. The second star reports an error and stores no key.
    User::cur().totalGameplayPlayDuration = 4 * 60;
    StarEvent::AddStar();
    StarEvent::AddStar();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("TIME PASSED IS 4M. WhICH IS LOWER THAN 5M")));
    EXPECT_FALSE(Prefs::HasKey("adjustEventSendAtStars_1"));

    User::cur().totalGameplayPlayDuration = 10 * 60;
    // The third star sends the second milestone alone; the first, due at 2, is not made up for.
    StarEvent::AddStar();
    EXPECT_TRUE(Prefs::HasKey("adjustEventSendAtStars_2"));
    EXPECT_THAT(ServiceCalls("attribution", "TrackEvent", "event"), ElementsAre(milestones[1].eventKey));

    // The thousandth star sends the last one, once.
    User::cur().totalGameplayPlayDuration = 90 * 60;
    data().totalStarsCollected = 999;
    StarEvent::AddStar();
    // Winding the total back makes the thousandth star come twice. The stored key keeps the second
    // from sending again.
    data().totalStarsCollected = 999;
    StarEvent::AddStar();
    EXPECT_THAT(ServiceCalls("attribution", "TrackEvent", "event"),
                ElementsAre(milestones[1].eventKey, milestones[9].eventKey));
    EXPECT_TRUE(Prefs::HasKey("adjustEventSendAtStars_1000"));
    EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(StarEventTest, EachMilestoneHasATokenOfItsOwn) {
    std::set<std::string> tokens;
    for (const AdjustEventData& milestone : StarEvent::Milestones()) {
        EXPECT_THAT(milestone.eventKey, testing::MatchesRegex("[a-z0-9]{6}"));
        tokens.insert(milestone.eventKey);
    }
    // The set drops duplicates, so ten entries mean that no two milestones share a token.
    EXPECT_EQ(tokens.size(), 10u);
}

}  // namespace
}  // namespace kio
