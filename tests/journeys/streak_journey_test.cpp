// A player at a late level climbs the win-streak ladder by taps: its chest opens on the third win, with a star for the
// star event, and a loss sends the ladder back to its start.
#include <string>

#include "journeys/player.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

/// The coins of the shipped ladder's first chest.
constexpr int kFirstChestCoins = 50;

class StreakJourney : public testing::Test {
protected:
    void Launch(const std::string& now) {
        backend.SetNow(now + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend.address()});
    }

    int Gold() { return player.Record()["gold"].AsInt(); }
    Json Ladder() { return player.Record()["pathOfSuccessProgress"]; }
    Json Stars() { return player.Record()["starEventData"]; }

    /// Whether a chest opener of that kind is on the screen.
    bool ShowsOpener(const std::string& kind) {
        const Json tree = player.Do("tree");
        for (const Json& object : tree["objects"].items()) {
            const std::string name = object["name"].AsString();
            if (name.ends_with("ChestOpener") && (kind.empty() || name == kind)) return true;
        }
        return false;
    }

    /// Claims the level's and the journey's chests as they open, up to the ladder's chest or the end of the panel.
    void ClaimOtherChests() {
        for (int quiet = 0, turn = 0; quiet < 3 && turn < 40; ++turn) {
            player.Do("wait 0.5");
            if (ShowsOpener("PathOfSuccessChestOpener")) return;
            if (player.Sees("TapHint/Text", 0.2)) player.Do("tap TapHint/Text");
            quiet = ShowsOpener("") ? 0 : quiet + 1;
        }
    }

    /// From the win panel on to the next level, by taps.
    void PlayOn() {
        ClaimOtherChests();
        player.Do("wait 0.7");
        player.Tap("GameWinPanel/ContinueButton");
        // The panel leads on to the next level, or home first.
        if (!player.Sees("StartButton", 8)) {
            SettleHome();
            player.Tap("PlayButton");
        }
        StartLevel();
    }

    /// From the boosters' popup into the level, past a question of the device's that may come first.
    void StartLevel() {
        for (int turn = 0; turn < 6 && !player.Sees("DiscardButton", 1); ++turn) {
            if (player.Sees("QuestionForm/NoButton", 0.5)) {
                player.Tap("QuestionForm/NoButton");
            } else if (player.Sees("StartButton", 0.5)) {
                player.Tap("StartButton");
            }
        }
    }

    /// Home, past the questions, gifts and offers that a visit home opens by itself, the ladder's first showing among
    /// them.
    void SettleHome() {
        player.Do("wait 3");
        for (int turn = 0, quiet = 0; turn < 16 && quiet < 3; ++turn) {
            const bool answered = player.AnswerAtHome();
            quiet = answered ? 0 : quiet + 1;
            player.Do("wait 1");
        }
        if (!player.Sees("PlayButton", 1)) player.Tap("HomeTab");
    }

    /// The texts of the objects of that name, top to bottom as the tree lists them.
    std::vector<std::string> TextsOf(const std::string& name) {
        std::vector<std::string> texts;
        const Json tree = player.Do("tree");
        for (const Json& object : tree["objects"].items()) {
            if (object["name"].AsString() == name && object.Has("text")) texts.push_back(object["text"].AsString());
        }
        return texts;
    }

    TempUserFolder folder;
    BackendProcess backend;
    Player player;
};

TEST_F(StreakJourney, TheThirdWinOpensTheChestWithAStarPaidOnceAcrossAKillAndALossResetsTheLadder) {
    Launch("2026-03-09T10:00:00");
    player.Do("level Normal 33");
    // Wins in a row until the third; a level lost on the way and played again starts the ladder anew.
    for (int level = 0; level < 8; ++level) {
        player.Win();
        const int streak = Ladder()["value"].AsInt();
        ASSERT_GE(streak, 1);
        if (streak == 3) break;
        EXPECT_EQ(Ladder()["claimedRewardsTotal"].AsInt(), 0) << "no chest before the third step";
        EXPECT_EQ(Stars()["totalStarsCollected"].AsInt(), 0);
        PlayOn();
    }

    // The third win pays the chest and the star with the level, in its save.
    EXPECT_EQ(Ladder()["value"].AsInt(), 3);
    EXPECT_EQ(Ladder()["claimedRewardsTotal"].AsInt(), 1);
    EXPECT_EQ(Stars()["totalStarsCollected"].AsInt(), 1);
    EXPECT_EQ(Stars()["claimedRewards"].AsInt(), 1) << "the first reward takes one star";
    ClaimOtherChests();
    ASSERT_TRUE(player.Sees("PathOfSuccessChestOpener/TapHint/Text", 20));
    EXPECT_THAT(player.Texts(), testing::Contains(std::to_string(kFirstChestCoins)));
    const int paid = Gold();
    player.ClaimChest("PathOfSuccessChestOpener");
    ASSERT_TRUE(player.Sees("StarEventPopup", 5));
    player.Kill();

    Launch("2026-03-09T10:20:00");
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Stars()["totalStarsCollected"].AsInt(), 1);
    EXPECT_EQ(Stars()["claimedRewards"].AsInt(), 1);
    EXPECT_FALSE(player.Sees("StarEventPopup", 3));
    SettleHome();
    // The ladder's popup shows the three steps still ahead of a streak of 3.
    ASSERT_TRUE(player.Sees("Home_PathOfSuccessButton", 5));
    EXPECT_THAT(TextsOf("Count"), testing::Contains("3"));
    player.Tap("Home_PathOfSuccessButton");
    ASSERT_TRUE(player.Sees("PathOfSuccessPopup", 5));
    EXPECT_EQ(TextsOf("Number"), (std::vector<std::string>{"4", "5", "6"}));
    player.Tap("PathOfSuccessPopup/CloseButton");

    // A lost level ends the streak; the best one stays.
    player.Tap("PlayButton");
    StartLevel();
    player.Lose();
    player.GiveUp();
    EXPECT_EQ(Ladder()["value"].AsInt(), 0);
    EXPECT_EQ(Ladder()["maxStreak"].AsInt(), 3);
    player.Quit();
}

}  // namespace
}  // namespace kio
