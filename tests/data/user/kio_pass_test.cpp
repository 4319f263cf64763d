/*
 * Checks how the badge pass climbs its stages, belongs to a month and hands out rewards. The tests
 * set fields on the pass of the test user, move the server time and send the user through a save
 * with Load or Reload. A month that has ended is cleared only after such a reload, so the order of
 * clock and reload matters.
 */
#include "data/rules/kio_pass_rules.h"
#include "data/user/user_test.h"

namespace kio {
namespace {

using Stage = UserKioPassProgressV2::IndexAndProgress;

class KioPassProgress : public UserTest {
protected:
    KioPassProgress() { Rules::kioPassRules->showFirstAtLevel = 1; }
    static UserKioPassProgressV2& pass() { return user().kioPassProgressV2; }
};

TEST_F(KioPassProgress, BadgesLeadWhereThePreviewSaid) {
    Rules::kioPassRules->badgeRequired = {0, 5, 5, 10, 20};
    // With 3 badges at stage 1 and 9 pending there are 12: 5 lead to stage 2, 5 more to stage 3,
    // and 2 remain. A bonusIndex of 2 starts the count at stage 3, where 10 of the 12 lead to
    // stage 4. At the last stage the reported progress is 20, whatever number is stored.
    const struct {
        int index, bonusIndex, progress, pending;
        Stage reached;
        int storedProgress;
    } cases[] = {
        {1, 0, 3, 1, {1, 4}, 4}, {1, 0, 3, 9, {3, 2}, 2},   {4, 0, 18, 5, {5, 20}, 23},
        {1, 2, 3, 9, {4, 2}, 2}, {1, 10, 3, 9, {5, 20}, 3},
    };
    for (const auto& c : cases) {
        pass().index = c.index;
        pass().bonusIndex = c.bonusIndex;
        pass().progress = c.progress;
        pass().SetProgressToAdd(c.pending);

        EXPECT_EQ(pass().GetIndexAndProgress(true), c.reached);
        pass().ApplyProgressToAdd();
        EXPECT_EQ(pass().GetIndexAndProgress(false), c.reached);
        EXPECT_EQ(pass().progress, c.storedProgress);
        EXPECT_EQ(pass().GetProgressToAdd(), 0);
    }
}

TEST_F(KioPassProgress, ANewMonthClearsTheSeasonAtTheNextStart) {
    SetServerTime(DateTime(2024, 12, 31, 15));
    pass().SetPremiumType(2);
    pass().rewardsCollectedFree = {0};
    EXPECT_EQ(pass().curSeason(), 24300);
    EXPECT_EQ(pass().GetCurIndex(), 11);
    EXPECT_EQ(pass().TimeLeft(), Hours(9));

    SetServerTime(DateTime(2025, 1, 1));
    EXPECT_EQ(pass().GetPremiumType(), 2);

    // Heard attaches once Reload has returned, so a count of 1 shows that the reset waits for the
    // reads below.
    const Heard reset(Reload().kioPassProgressV2.OnEventReset);
    EXPECT_EQ(pass().GetPremiumType(), 0);
    EXPECT_EQ(pass().TimeLeft(), Hours(31 * 24));
    EXPECT_EQ(pass().GetCurIndex(), 1);
    EXPECT_TRUE(pass().rewardsCollectedFree.empty());
    EXPECT_EQ(reset.times, 1);
}

TEST_F(KioPassProgress, APassTakenAfterTheMonthTurnedBelongsToTheNewMonth) {
    SetServerTime(DateTime(2026, 3, 31, 23, 59));
    EXPECT_EQ(pass().GetPremiumType(), 0);
    SetServerTime(DateTime(2026, 4, 1, 0, 1));
    // The pass has to be stamped with the new month; with the old one the reload would clear it,
    // as in the test above.
    pass().SetPremiumType(1);

    EXPECT_EQ(Reload().kioPassProgressV2.GetPremiumType(), 1);
}

TEST_F(KioPassProgress, ASaveCannotLeaveTheFirstStageUnreachedOrCountBelowZero) {
    const UserKioPassProgressV2& read = Load(R"({"kioPassProgressV2": {"index": 0, "bonusIndex": -4,
        "progress": -3, "progressToAdd": -9}})")
                                            .kioPassProgressV2;
    EXPECT_EQ(read.GetIndexAndProgress(false), (Stage{1, 0}));
    EXPECT_EQ(read.GetProgressToAdd(), 0);
}

TEST_F(KioPassProgress, ARewardWaitsOnAReachedStageUntilTakenAndThePremiumOneNeedsAPass) {
    SetServerTime();
    pass().ResetDataOnNextMonth();
    pass().index = 3;
    EXPECT_TRUE(pass().HasAnyClaimableRewards());
    pass().rewardsCollectedFree = {0, 1, 2};
    EXPECT_FALSE(pass().HasAnyClaimableRewards());
    EXPECT_FALSE(pass().IsClaimable(1, 3, false));

    pass().SetPremiumType(1);
    pass().rewardsCollectedPremium = {0, 2};
    EXPECT_TRUE(pass().IsClaimable(1, 3, false));
    // Stage 3 opens the rewards numbered 0 to 2; number 3 needs stage 4.
    EXPECT_FALSE(pass().IsClaimable(3, 3, false));
    EXPECT_TRUE(pass().HasAnyClaimableRewards(3));
    pass().rewardsCollectedPremium.push_back(1);
    EXPECT_FALSE(pass().HasAnyClaimableRewards(3));
    // The stage that the next badges will reach.
    EXPECT_TRUE(pass().HasAnyClaimableRewards(4));
}

}  // namespace
}  // namespace kio
