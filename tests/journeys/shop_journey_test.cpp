// The shop as a player meets it: short of coins, buying, and coming back to what was bought, by taps alone.
#include <fmt/core.h>

#include "data/user/user.h"
#include "journeys/player.h"
#include "platform/storage/prefs.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;

constexpr const char* kNow = "2026-03-11T10:00:00";

class ShopJourney : public testing::Test {
protected:
    /// A player with 100 coins and no preboosters, whose unlock gifts were given long ago.
    void SeedPlayer(int level = 30) {
        User& user = User::cur();
        user.SetLevel(level);
        user.SetGold(100);
        for (const Prebooster prebooster : {Prebooster::plusOne, Prebooster::yinYang, Prebooster::tornado}) {
            user.preboosterData.unlockRewardReceived[prebooster] = true;
            user.preboosterData.SetPreBoosterAmount(prebooster, 0);
        }
        // The chains, the challenges and the ladder have been shown once already, so that nothing opens by itself.
        user.pathOfSuccessProgress.buttonFxShown = true;
        user.endlessGiftProgress.guided = true;
        user.endlessSaleProgress.guided = true;
        for (const ChallengeType type : {ChallengeType::easy, ChallengeType::normal, ChallengeType::hard}) {
            user.challengesData.unlockAnimShown[type] = true;
        }
        User::SaveUserLocal(user);
        Prefs::Save();
    }

    void Launch(const std::string& now = kNow) {
        player.Launch({"--user-dir", folder.path(), "--offline", "--now", now});
    }

    static int Gold(const Json& record) { return record["gold"].AsInt(); }

    TempUserFolder folder;
    Player player;
};

TEST_F(ShopJourney, ShortOfCoinsForAPreboosterThePlayerBuysCoinsThatStayBought) {
    SeedPlayer();
    Launch();
    player.Tap("PlayButton");
    player.Tap("Slot_tornado");
    player.Tap("BuyPack");
    ASSERT_TRUE(player.Sees("ShopPanel", 3)) << "coins short: the shop";
    player.Tap("ShopPanel/GoldPack1/Buy");
    player.Do("wait 4");
    // The coins land on the shop's own panel.
    EXPECT_THAT(player.Texts(), Contains("175"));
    EXPECT_EQ(Gold(player.Record()), 175);
    player.Quit();

    Launch();
    EXPECT_EQ(Gold(player.Record()), 175);
    EXPECT_THAT(player.Texts(), Contains("175"));
    player.Quit();
}

// The bundle is credited in the frame of the tap: a game killed while its reward screen waits has it once, and
// does not show it again.
TEST_F(ShopJourney, ABundlePaysOnceAlsoWhenTheGameEndsOnItsRewardScreen) {
    SeedPlayer();
    Launch();
    player.Tap("GoldPanel");
    player.Tap("ShopPanel/More");
    player.Tap("ShopPanel/Pack1/Buy");
    ASSERT_TRUE(player.Sees("FullScreenRewardGiver", 5));
    player.Quit();

    Launch();
    const Json record = player.Record();
    EXPECT_EQ(Gold(record), 350);
    EXPECT_TRUE(record["madeIAP"].AsBool());
    EXPECT_FALSE(player.Sees("FullScreenRewardGiver", 2));
    player.Quit();
}

// With the shipped rules the bank holds 15 coins a level past the first, and opens at 600.
TEST_F(ShopJourney, TheBankFillsAsLevelsAreWonAndIsTakenOnce) {
    SeedPlayer(40);
    Launch();
    EXPECT_FALSE(player.Sees("BankPopup", 2)) << "not yet takeable";
    player.Tap("BankButton");
    player.Tap("BankPopup/BuyLater");
    EXPECT_EQ(Gold(player.Record()), 100);
    player.Do("back");

    player.Tap("PlayButton");
    player.Tap("StartButton");
    player.Win();
    player.Tap("ContinueButton");
    player.Do("until PlayButton\nwait 4");
    EXPECT_THAT(player.Texts(), Contains("600<sprite name=coin>"));
    const int before = Gold(player.Record());
    if (player.Sees("QuestionForm/NoButton", 2)) player.Tap("QuestionForm/NoButton");
    player.Tap("BankButton");
    player.Tap("BankPopup/Buy");
    player.Do("wait 4");
    EXPECT_EQ(Gold(player.Record()), before + 600);
    EXPECT_FALSE(player.Sees("BankButton", 1));
    player.Quit();

    Launch();
    EXPECT_EQ(Gold(player.Record()), before + 600);
    EXPECT_FALSE(player.Sees("BankButton", 1));
    EXPECT_FALSE(player.Sees("BankPopup", 2));
    player.Quit();
}

// With the shipped rules: a free step of 10 coins, then an undo and 20 coins for one ad each; the sale's first steps
// are 15 coins free, then 200 coins and a discard as the pack.
TEST_F(ShopJourney, TheChainsAreWalkedStepByStepAndEachStepPaysOnce) {
    SeedPlayer(80);
    User::cur().endlessGiftProgress.guided = false;
    User::SaveUserLocal(User::cur());
    Prefs::Save();
    Launch();
    ASSERT_TRUE(player.Sees("BankPopup", 5)) << "full enough to be taken, on the first visit";
    player.Do("back");
    ASSERT_TRUE(player.Sees("EndlessGiftPopup", 5)) << "shown once by itself";
    for (int step = 0; step < 3; ++step) {
        player.Tap("EndlessGiftPopup/Watch");
        player.Do("wait 10");
    }
    Json record = player.Record();
    EXPECT_EQ(record["endlessGiftProgress"]["curIndex"].AsInt(), 3);
    EXPECT_EQ(Gold(record), 130);
    player.Do("back\nwait 1");

    player.Tap("EndlessSaleButton");
    player.Tap("EndlessSalePopup/Step/Button");
    player.Do("wait 4");
    player.Tap("EndlessSalePopup/Step/Button");
    player.Tap("FullScreenRewardGiver");
    player.Do("wait 4");
    record = player.Record();
    EXPECT_EQ(record["endlessSaleProgress"]["curIndex"].AsInt(), 2);
    EXPECT_EQ(Gold(record), 130 + 15 + 200);
    player.Quit();

    Launch();
    ASSERT_TRUE(player.Sees("BankPopup", 5)) << "once in every run";
    player.Do("back");
    EXPECT_FALSE(player.Sees("EndlessGiftPopup", 3));
    record = player.Record();
    EXPECT_EQ(Gold(record), 345);
    EXPECT_EQ(record["endlessGiftProgress"]["curIndex"].AsInt(), 3);
    EXPECT_EQ(record["endlessSaleProgress"]["curIndex"].AsInt(), 2);
    player.Quit();
}

// The shipped starter pack runs for 24 hours above level 13 and cools down for 48.
TEST_F(ShopJourney, TheStarterPackLeavesAtItsEndAndComesBackOnlyAfterItsWholeCoolDown) {
    const DateTime now = *DateTime::ParseIso(kNow);
    const DateTime end = now.AddSeconds(3);
    SeedPlayer(14);
    User::cur().shopData.starterPackSale.lastSaleStart = end.AddHours(-24);
    User::SaveUserLocal(User::cur());
    Prefs::Save();
    const auto at = [](DateTime date) { return date.ToIso(); };

    Launch();
    EXPECT_TRUE(player.Sees("StarterPackButton", 1));
    player.Do("wait 5");
    EXPECT_FALSE(player.Sees("StarterPackButton")) << "gone at the end";
    player.Quit();

    // Starting the game takes some seconds of its clock.
    Launch(at(end.AddHours(48).AddSeconds(-60)));
    EXPECT_FALSE(player.Sees("StarterPackButton", 1)) << "still cooling down";
    player.Quit();

    Launch(at(end.AddHours(48).AddSeconds(1)));
    EXPECT_TRUE(player.Sees("StarterPackButton", 1));
    player.Tap("StarterPackButton");
    EXPECT_TRUE(player.Sees("StarterPackPopup", 3));
    player.Quit();
}

}  // namespace
}  // namespace kio
