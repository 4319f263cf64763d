/*
 * Checks how lives refill with time, where their count stops and what a pass changes. GetLifeData
 * works out the refill when it is read, from the time since lastLifeCalculateTime. A pass raises
 * the limit to 8, but earns lives only once the server time is known.
 */
#include "data/rules/kio_pass_rules.h"
#include "data/user/user_test.h"

namespace kio {
namespace {

// The shipped economy: 5 lives, one every 30 minutes.
class Lives : public UserTest {};

TEST_F(Lives, RegenerateByTheDeviceClock) {
    // Two lives stored 65 minutes ago gain two more, and the 5 minutes over leave 25 to wait. A
    // stored time in the future, 600 minutes here, earns nothing and restarts the wait. The
    // restarts flag tells whether the read moves lastLifeCalculateTime to now.
    const struct {
        int stored, minutesAgo, lifes, nextInMinutes;
        bool restarts;
    } cases[] = {
        {5, 95, 5, 25, true}, {2, 65, 4, 25, true}, {0, 10, 0, 20, false}, {0, 30, 1, 30, true}, {3, -600, 3, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        user().SetLifes(c.stored);
        const DateTime since = user().lastLifeCalculateTime = kNow - Minutes(c.minutesAgo);
        const Heard changed(user().OnLifesChanged);

        const auto [lifes, next] = user().GetLifeData();
        EXPECT_EQ(lifes, c.lifes);
        EXPECT_EQ(next, kNow + Minutes(c.nextInMinutes));
        EXPECT_EQ(user().lastLifeCalculateTime, c.restarts ? kNow : since);
        EXPECT_EQ(changed.times, 0);
    }
}

TEST_F(Lives, StayWithinTheSlotsAndReadAsFullWhileUnlimited) {
    const Heard changed(user().OnLifesChanged);
    user().bonusLifes = 2;
    user().SetLifes(12);
    // Five slots and two bonus ones hold 12 down to 7.
    EXPECT_EQ(user().Lifes(), 7);
    user().SetLifes(-3);
    EXPECT_FALSE(user().canPlay());
    EXPECT_EQ(changed.times, 2);

    user().infiniteLifeData.AddInfiniteLifeDuration(1800);
    Clock::Advance(Minutes(29));
    EXPECT_EQ(user().Lifes(), 7);
    Clock::Advance(Minutes(1));
    // At exactly 1800 seconds the period is over and the count underneath shows again.
    EXPECT_EQ(user().Lifes(), 0);
}

TEST_F(Lives, APassHolderLosesNoneWhileTheServerTimeIsUnknown) {
    Rules::kioPassRules->showFirstAtLevel = 1;
    Load(R"({"lifes":8, "kioPassProgressV2":{"premiumType":2, "lastPlayedMonth":24315}})");
    EXPECT_EQ(user().GetLifeData().lifes, 8);
    user().AddLifes(-1);
    user().AddLifes(1);
    EXPECT_EQ(user().Lifes(), 8);

    user().SetLifes(6);
    Clock::Advance(Hours(5));
    EXPECT_EQ(user().GetLifeData().lifes, 6) << "an unconfirmed pass earns nothing";

    SetServerTime();
    Clock::Advance(Minutes(40));
    EXPECT_EQ(user().GetLifeData().lifes, 8);

    SetServerTime(kNow.AddMonths(1));
    // The pass ended with its month, so the limit falls back to 5.
    EXPECT_EQ(Reload().GetLifeData().lifes, 5);
}

}  // namespace
}  // namespace kio
