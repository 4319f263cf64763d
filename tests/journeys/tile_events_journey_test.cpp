// A player at a late level meets the golden tile week on home, wins levels with golden tiles, and watches them fill
// the bar and pay its tiers, by taps alone.
#include <string>

#include "journeys/player.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

/// The shipped golden ladder's coins by tier, 0 for a tier that pays something else.
constexpr int kTierCoins[] = {15, 0, 0, 0, 0, 30, 0, 0, 0, 0, 60, 0, 0, 0, 200};

class TileEventsJourney : public testing::Test {
protected:
    void Launch(const std::string& now) {
        backend.SetNow(now + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend.address()});
    }

    /// Answers the questions and gifts that a visit home brings, until nothing more comes.
    void SettleHome() {
        for (int turn = 0, quiet = 0; turn < 12 && quiet < 3; ++turn) {
            player.Do("wait 1");
            const bool answered = player.AnswerAtHome();
            quiet = answered ? 0 : quiet + 1;
        }
        if (!player.Sees("PlayButton", 1)) player.Tap("HomeTab");
    }

    /// From a level's win to home, through its chests.
    void GoHome() {
        for (int turn = 0; turn < 20 && !player.Sees("PlayButton", 1); ++turn) {
            if (player.Sees("TapHint/Text", 0.5)) {
                player.Do("tap TapHint/Text");
            } else if (player.Sees("GameWinPanel/ContinueButton", 0.5)) {
                player.Do("wait 0.7\ntap GameWinPanel/ContinueButton");
            } else if (player.Sees("PreboostersPopup/CloseButton", 0.5)) {
                player.Tap("PreboostersPopup/CloseButton");
                break;
            }
        }
    }

    /// Whether that shows, if only for a moment, within `seconds`.
    bool Glimpses(const std::string& name, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            const Json tree = player.Do("wait 0.1\ntree");
            for (const Json& object : tree["objects"].items()) {
                if (object["name"].AsString() == name) return true;
            }
        }
        return false;
    }

    Json Golden() { return player.Record()["goldenTileV2Progress"]; }
    Json Pearls() { return player.Record()["pearlTileProgress"]; }

    TempUserFolder folder;
    BackendProcess backend;
    Player player;
};

TEST_F(TileEventsJourney, TheGoldenBarPaysTwoTiersInOneVisitAndEachOnceAcrossAKill) {
    // On a Monday, a player past the event's unlock sees its bar on home, with its first tier ahead.
    Launch("2026-03-09T10:00:00");
    player.Do("level Normal 50");
    player.Win();
    GoHome();
    SettleHome();
    ASSERT_TRUE(player.Sees("GoldenTileProgressBar", 10));
    EXPECT_FALSE(player.Sees("PearlTileProgressBar"));

    // Before the first tier the bar explains the event.
    player.Tap("GoldenTileProgressBar");
    ASSERT_TRUE(player.Sees("GoldenTileInfoPopup", 5));
    player.Tap("GoldenTileInfoPopup/CloseButton");
    player.Do("wait 1");

    // Odd levels carry golden tiles; they wait for the next visit home, until there are enough for two tiers.
    for (int level = 51; level < 61 && Golden()["goldenTilesToAdd"].AsInt() < 3 + 6; level += 2) {
        player.Do("level Normal " + std::to_string(level));
        player.Win();
    }
    ASSERT_GE(Golden()["goldenTilesToAdd"].AsInt(), 3 + 6);
    const int coins = player.Record()["gold"].AsInt();
    GoHome();

    // They fly onto the bar, which fills tier after tier; the tiers reached together show together at the end, and
    // are in the record, and saved, before they show.
    EXPECT_TRUE(Glimpses("GoldenTileMovingToBar", 20));
    ASSERT_TRUE(player.Sees("FullScreenRewardGiver", 30));
    EXPECT_FALSE(player.Sees("GoldenTileRewardClaimPanel"));
    const Json paid = Golden();
    const int tiers = paid["index"].AsInt();
    ASSERT_GE(tiers, 2);
    int prize = 0;
    for (int tier = 0; tier < tiers; ++tier) prize += kTierCoins[tier];
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + prize);
    player.Do("wait 1.5\ntap FullScreenRewardGiver");
    player.Do("wait 0.1");
    player.Kill();

    // After the kill nothing is lost and nothing is paid again; the bar stands where it stopped.
    Launch("2026-03-09T10:05:00");
    EXPECT_FALSE(player.Sees("FullScreenRewardGiver", 3));
    SettleHome();
    ASSERT_TRUE(player.Sees("GoldenTileProgressBar", 10));
    EXPECT_EQ(Golden()["index"].AsInt(), tiers);
    EXPECT_EQ(Golden()["value"].AsInt(), paid["value"].AsInt());
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + prize);

    // Past the first tier the bar lists the tiers.
    player.Tap("GoldenTileProgressBar");
    EXPECT_TRUE(player.Sees("GoldenTileProgressPopup", 5));
    player.Quit();
}

TEST_F(TileEventsJourney, APearlTierReachedAloneIsPaidOnceAcrossAKillBetweenTheTapAndTheSave) {
    // On a Saturday the pearl week runs, and the golden one is over.
    Launch("2026-03-14T10:00:00");
    player.Do("level Normal 50");
    player.Win();
    GoHome();
    SettleHome();
    ASSERT_TRUE(player.Sees("PearlTileProgressBar", 10));
    EXPECT_FALSE(player.Sees("GoldenTileProgressBar"));

    player.Do("level Normal 51");
    player.Win();
    const int pending = Pearls()["pearlsToAdd"].AsInt();
    ASSERT_GE(pending, 3);
    ASSERT_LT(pending, 3 + 6) << "one level of pearls reaches the first tier alone";
    const int coins = player.Record()["gold"].AsInt();
    GoHome();

    // The first tier shows alone; it is in the record before the tap, and the tap only lets it fly.
    ASSERT_TRUE(player.Sees("GoldenTileRewardClaimPanel", 30));
    EXPECT_EQ(Pearls()["index"].AsInt(), 1);
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + 15);
    player.Do("wait 1.5\ntap GoldenTileRewardClaimPanel\nwait 0.1");
    player.Kill();

    Launch("2026-03-14T10:05:00");
    EXPECT_FALSE(player.Sees("GoldenTileRewardClaimPanel", 3));
    SettleHome();
    EXPECT_EQ(Pearls()["index"].AsInt(), 1);
    EXPECT_EQ(Pearls()["value"].AsInt(), pending - 3);
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + 15);

    // Past the first tier the bar lists the tiers, the first at the bottom.
    player.Tap("PearlTileProgressBar");
    EXPECT_TRUE(player.Sees("PearlTileProgressPopup", 5));
    player.Quit();
}

}  // namespace
}  // namespace kio
