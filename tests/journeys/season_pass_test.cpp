// A month of the season pass, by taps alone: each row's reward is paid once, whatever the game lives through.
#include <algorithm>

#include "journeys/player.h"
#include "platform/storage/files.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

constexpr int kFree[] = {10, 20, 30, 40};
constexpr int kPremium[] = {100, 200, 300, 400};
constexpr int kGrandPrize = 1000;

/// Four stages, worth telling apart by their coins.
constexpr const char* kServedRules = R"({"kio_pass_rules_android": {"enabled": true, "showFirstAtLevel": 1,
    "badgeRequired": [0, 2, 3, 3],
    "rewardsFree": [{"reward": "coin", "value": 10}, {"reward": "coin", "value": 20},
                    {"reward": "coin", "value": 30}, {"reward": "coin", "value": 40}],
    "rewardsPremium": [{"reward": "coin", "value": 100}, {"reward": "coin", "value": 200},
                       {"reward": "coin", "value": 300}, {"reward": "coin", "value": 400}],
    "grandPrizeContent": {"coin": 1000, "discard": 1, "undo": 1, "shuffle": 1}}})";

class SeasonPass : public testing::Test {
protected:
    SeasonPass() { Files::Write(folder.path() + "/remote_config.json", kServedRules); }

    void Launch(const std::string& at) {
        backend.SetNow(at + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", at, "--server", backend.address(), "--seed",
                       std::to_string(GTEST_FLAG_GET(random_seed) + 1)});
    }

    int Coins() { return player.Record()["gold"].AsInt(); }
    Json Pass() { return player.Record()["kioPassProgressV2"]; }

    /// Drags the list of stages until that is in view: up to its start, then down to its end.
    void Reveal(const std::string& name) {
        for (int drag = 0; drag < 12 && !player.Sees(name, 0.5); ++drag) {
            player.Do(drag < 4 ? "drag 270 350 270 750 0.3" : "drag 270 750 270 350 0.3");
        }
    }

    /// The coins that one tap brings, once the panel is at rest.
    int Claim(const std::string& button) {
        Reveal(button);
        const int before = Coins();
        player.Tap(button);
        return Coins() - before;
    }

    /// What the rows that the record holds as taken have paid.
    static int Paid(const Json& pass) {
        int coins = pass["isGrandPrizeCollected"].AsBool() ? kGrandPrize : 0;
        for (const Json& stage : pass["rewardsCollectedFree"].items()) coins += kFree[stage.AsInt()];
        for (const Json& stage : pass["rewardsCollectedPremium"].items()) coins += kPremium[stage.AsInt()];
        return coins;
    }

    /// Ends the game without a save and starts it again, which finds each claim paid and recorded, or neither.
    void KillAndRelaunch(int baseline) {
        player.Kill();
        Launch(now);
        EXPECT_EQ(Coins() - Paid(Pass()), baseline);
    }

    void WinAndLeave() {
        player.Win();
        player.Tap("ContinueButton");
    }

    TempUserFolder folder;
    BackendProcess backend;
    Player player;
    std::string now = "2026-03-31T23:00:00";
};

TEST_F(SeasonPass, PaysEachRowOnceThroughAKillAndStartsAfreshInTheNextMonth) {
    Launch(now);
    // A season opens with its first stage reached, and the panel shows itself once.
    ASSERT_TRUE(player.Sees("KioPassPanel", 10));
    EXPECT_EQ(Claim("Stage0/FreeClaim"), 10);
    EXPECT_FALSE(player.Sees("Stage1/FreeClaim"));
    player.Tap("KioPassPanel/CloseButton");

    // Two wins bring two badges, and stage 1 with them.
    player.Tap("PlayButton");
    WinAndLeave();
    WinAndLeave();
    player.Do("until PlayButton");
    if (player.Sees("QuestionForm/NoButton", 5)) player.Tap("QuestionForm/NoButton");
    // The room's first object is offered before the pass has its turn.
    player.Tap("ApplyButton");
    player.Do("until ObjectSelection/Card\nwait 2");
    player.Tap("ObjectSelection/CloseButton");
    ASSERT_TRUE(player.Sees("KioPassPanel", 20));
    EXPECT_EQ(Claim("Stage1/FreeClaim"), 20);

    // The premium pass reaches every stage at once.
    player.Tap("ActivateButton");
    player.Tap("KioPassPopup/PremiumPass/BuyButton");
    player.Do("wait 6");
    EXPECT_EQ(Pass()["premiumType"].AsInt(), 2);
    const int baseline = Coins() - Paid(Pass());

    // Claims are saved with the game's next save: a kill before it takes back the claims and their coins together,
    // and each can then be made again, once.
    const struct {
        const char* button;
        int coins;
    } rows[] = {{"Stage0/PremiumClaim", 100}, {"Stage2/FreeClaim", 30}, {"Stage3/PremiumClaim", 400}};
    for (const auto& row : rows) EXPECT_EQ(Claim(row.button), row.coins) << row.button;
    now = "2026-03-31T23:30:00";
    KillAndRelaunch(baseline);
    player.Tap("KioPassButton");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        Reveal(row.button);
        if (player.Sees(row.button, 1)) EXPECT_EQ(Claim(row.button), row.coins);
        Reveal(row.button);
        EXPECT_FALSE(player.Sees(row.button, 1));
    }

    Reveal("GrandPrize/Claim");
    const int before = Coins();
    player.Tap("GrandPrize/Claim");
    EXPECT_TRUE(Pass()["isGrandPrizeCollected"].AsBool());
    player.Tap("FullScreenRewardGiver/TapHint");
    player.Do("wait 3");
    EXPECT_EQ(Coins(), before + kGrandPrize);
    EXPECT_FALSE(player.Sees("GrandPrize/Claim", 1));
    // Put away, the game saves: what was claimed stays claimed.
    player.Do("pause\nwait 1\nresume");
    KillAndRelaunch(baseline);
    EXPECT_TRUE(Pass()["isGrandPrizeCollected"].AsBool());
    EXPECT_EQ(Pass()["rewardsCollectedPremium"].Dump(), "[0,3]");

    // The month ends while the game runs; what it held goes only at the next start.
    player.Do("wait 3600");
    EXPECT_THAT(player.Texts(), testing::Contains("29d 23h"));
    EXPECT_EQ(Pass()["premiumType"].AsInt(), 2);
    player.Quit();
    Launch("2026-04-01T00:40:00");
    player.Tap("KioPassButton");
    EXPECT_EQ(Claim("Stage0/FreeClaim"), 10);
    const Json fresh = Pass();
    EXPECT_EQ(fresh["premiumType"].AsInt(), 0);
    EXPECT_FALSE(fresh["isGrandPrizeCollected"].AsBool());
    EXPECT_EQ(fresh["rewardsCollectedPremium"].Dump(), "[]");
    player.Quit();
}

}  // namespace
}  // namespace kio
