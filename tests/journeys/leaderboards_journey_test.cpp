// The weekly contest by taps: joined at start, over when the week has gone, claimed once across a restart and across
// a run ended between the claim and the save.
#include "data/user/user.h"
#include "journeys/player.h"
#include "platform/json/json_fields.h"
#include "support/answer_holder.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

constexpr const char* kWednesday = "2026-03-11T10:00:00";
constexpr const char* kNextMonday = "2026-03-16T10:00:00";
/// Alone in the group, the player comes first, which the shipped rules pay with these coins among other things.
constexpr int kFirstPlaceCoins = 500;

/// Past the level at which the weekly contest opens.
void SaveAPlayerOnLevel60() {
    User::SaveUserLocal(*FromJsonText<std::shared_ptr<User>>(
        R"({"level": 60, "gold": 500, "lotus": 300, "saveDate": "2026-03-10T08:00:00Z", "decorationTutShowed": true,
            "didShowWeeklyContestTutorial": true})"));
}

class WeeklyContestJourney : public testing::Test {
protected:
    /// Online, through `server` when given, else straight to the back-end.
    void Launch(const std::string& now, const std::string& server = "") {
        backend.SetNow(now + "Z");
        player.Launch(
            {"--user-dir", folder.path(), "--now", now, "--server", server.empty() ? backend.address() : server});
        // What home has to say on arrival comes first.
        for (int popups = 0; popups < 5; ++popups) {
            if (player.Sees("PreboosterUnlockPopup/ClaimButton", 3)) {
                player.Tap("PreboosterUnlockPopup/ClaimButton");
            } else if (player.Sees("DailyRewardPopup", 0)) {
                player.Tap("DailyRewardPopup/Claim");
            }
        }
        player.Do("wait 3");
        player.SettleAtHome();
    }

    /// Once the rewards of the arrival have flown home.
    void OpenTheWeeklyContest() {
        player.Do("wait 5");
        // A new day's gift may come up on the way, and what waited behind it, and its rewards fly home meanwhile.
        for (int tries = 0; tries < 3; ++tries) {
            if (player.Sees("DailyRewardPopup", 0)) player.Tap("DailyRewardPopup/CloseButton");
            player.SettleAtHome();
            player.Tap("LeaderboardsTab");
            if (player.Sees("WeeklyButton", 3)) break;
        }
        player.Tap("WeeklyButton");
    }

    int Coins() { return player.Record()["gold"].AsInt(); }

    TempUserFolder folder;
    BackendProcess backend{BackendProcess::Options{.now = std::string(kWednesday) + "Z"}};
    Player player;
};

TEST_F(WeeklyContestJourney, ClaimsTheWeekOnceAndGoesOnToTheNext) {
    SaveAPlayerOnLevel60();
    Launch(kWednesday);
    OpenTheWeeklyContest();
    // What is in view counts only once input is free, which a late gift of the arrival may still hold for a while.
    EXPECT_TRUE(player.Sees("WeeklyContestPanel/TopPanel", 5));
    EXPECT_FALSE(player.Sees("WeeklyContestPanel/ContinueButton"));
    player.Quit();

    Launch(kNextMonday);
    EXPECT_TRUE(player.Sees("LeaderboardsIcon/ExclamationMark", 5));
    OpenTheWeeklyContest();
    const int before = Coins();
    player.Tap("WeeklyContestPanel/ContinueButton");
    player.Do("wait 5");
    EXPECT_FALSE(player.Sees("WeeklyContestPanel/ContinueButton"));
    const int after = Coins();
    EXPECT_EQ(after - before, kFirstPlaceCoins);
    player.Quit();

    Launch(kNextMonday);
    // The claim was taken once: nothing more is paid, and there is nothing left to claim.
    EXPECT_EQ(Coins(), after);
    OpenTheWeeklyContest();
    EXPECT_FALSE(player.Sees("WeeklyContestPanel/ContinueButton", 2));
}

TEST_F(WeeklyContestJourney, AClaimCutOffBeforeItsSaveIsPaidOnceOnTheNextRun) {
    SaveAPlayerOnLevel60();
    Launch(kWednesday);
    OpenTheWeeklyContest();
    player.Quit();

    // The back-end takes the claim, and the game is ended before it hears so, so before it could save the prize.
    AnswerHolder between(backend.port());
    Launch(kNextMonday, between.address());
    OpenTheWeeklyContest();
    const int before = Coins();
    player.Do("until WeeklyContestPanel/ContinueButton\nwait 0.7");
    between.Hold("/weekly-contest/claim/");
    player.Do("tap WeeklyContestPanel/ContinueButton");
    player.Begin("wait 1");
    ASSERT_TRUE(between.WaitForHeldAnswer(20)) << "the claim never went out";
    player.Kill();

    // The next run finds the next contest on the server, so the claim was taken: it pays the prize, once.
    Launch(kNextMonday);
    const int paid = Coins();
    EXPECT_EQ(paid - before, kFirstPlaceCoins);
    EXPECT_TRUE(player.Record()["weeklyContestClaim"].isNull());
    OpenTheWeeklyContest();
    EXPECT_FALSE(player.Sees("WeeklyContestPanel/ContinueButton", 2));
    player.Quit();

    Launch(kNextMonday);
    player.Do("wait 5");
    EXPECT_EQ(Coins(), paid);
    player.Quit();
}

}  // namespace
}  // namespace kio
