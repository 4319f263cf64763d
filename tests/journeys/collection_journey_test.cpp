// A player who has decorated for a while looks through the tabs, finishes a room, shares it and picks a background.
#include <fmt/core.h>

#include "data/rules/decoration_rules.h"
#include "data/user/user.h"
#include "journeys/player.h"
#include "platform/json/json_fields.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Room numbers as the save and the rules use them: `Furnished` looks up the costs by them, and a
// shared tea room is later recorded as `[6]`.
constexpr int kGarden = 8, kTeaRoom = 6;
constexpr const char* kNow = "2026-03-11T10:00:00";

/// Every object of a room, in its first colour, as a save holds them.
std::string Furnished(int room, int leftOut = 0) {
    std::string objects;
    // The rules hold one cost for each object, so the costs give the count. `leftOut` drops
    // objects from the end: three costs and a `leftOut` of 1 give `{"0":0,"1":0}`.
    const int count = static_cast<int>(Rules::decorationRules->decorationCosts.at(room).size()) - leftOut;
    for (int object = 0; object < count; ++object) objects += fmt::format("{}\"{}\":0", object ? "," : "", object);
    return "{" + objects + "}";
}

/// The garden is finished, and the tea room lacks its last object.
void SaveADecoratorsRecord() {
    // Doubled braces come out of `fmt::format` as single ones. Background 4 is unlocked but 2 is
    // selected, so that choosing 4 later makes a visible change.
    const std::string save = fmt::format(
        R"({{"level": 40, "gold": 500, "lotus": 300, "saveDate": "2026-03-10T08:00:00Z", "decorationTutShowed": true,
            "lastUnlockedBg": 4, "selectedBg": 2,
            "decorationDataV2": {{"m_curRoomId": {}, "completedRoomPlacedItems": {{"{}": {}}}, "placedItems": {}}}}})",
        kTeaRoom, kGarden, Furnished(kGarden), Furnished(kTeaRoom, 1));
    User::SaveUserLocal(*FromJsonText<std::shared_ptr<User>>(save));
}

// Members are destroyed in reverse order, so keep `player` last: the game then ends before its
// back-end, and the folder goes after both.
class Collecting : public testing::Test {
protected:
    void Launch(bool online) {
        std::vector<std::string> options{"--user-dir", folder.path(), "--now", kNow};
        if (online) {
            // A second online launch replaces the back-end with a new process, so nothing held
            // only in the old one's memory reaches the next run. It has to stand before its
            // address is asked for.
            backend.emplace(BackendProcess::Options{.now = std::string(kNow) + "Z"});
            options.insert(options.end(), {"--server", backend->address()});
        } else {
            options.emplace_back("--offline");
        }
        player.Launch(std::move(options));
        // What home has to say on arrival comes first.
        for (int popups = 0; popups < 5; ++popups) {
            if (player.Sees("PreboosterUnlockPopup/ClaimButton", 3)) {
                player.Tap("PreboosterUnlockPopup/ClaimButton");
            } else if (player.Sees("DailyRewardPopup", 0)) {
                player.Tap("DailyRewardPopup/Day1/Claim");
            }
        }
        player.Do("wait 3");
        player.SettleAtHome();
    }

    int Coins() { return player.Record()["gold"].AsInt(); }

    /// A quick swipe across most of the screen: positive to the right.
    void Swipe(int direction) {
        // For 1 the finger goes from x 80 to 460, which brings in the tab on the left; -1 brings
        // in the one on the right. The wait lets the tabs come to rest before the next look.
        player.Do(direction > 0 ? "drag 80 500 460 500 0.25\nwait 1" : "drag 460 500 80 500 0.25\nwait 1");
    }

    TempUserFolder folder;
    std::optional<BackendProcess> backend;
    Player player;
};

TEST_F(Collecting, SwipesThroughTheTabsFinishesAndSharesARoomAndFindsItInTheAlbumAfterARestart) {
    SaveADecoratorsRecord();
    Launch(true);

    Swipe(-1);
    EXPECT_FALSE(player.Sees("PlayButton"));
    EXPECT_FALSE(player.Sees("Sections"));
    Swipe(-1);
    Swipe(-1);  // The leaderboards are the last tab.
    EXPECT_FALSE(player.Sees("Sections"));
    // Three swipes went out, yet two lead back home: the third found no tab beyond the last and
    // must neither move on nor wrap round.
    Swipe(1);
    Swipe(1);
    EXPECT_TRUE(player.Sees("PlayButton"));
    Swipe(1);  // The team tab lies between home and the collection.
    EXPECT_FALSE(player.Sees("Sections"));
    Swipe(1);
    EXPECT_TRUE(player.Sees("Sections"));
    EXPECT_THAT(player.Texts(), Contains("Koi Garden"));
    Swipe(-1);  // Across the album, which hands sideways drags on.
    EXPECT_FALSE(player.Sees("Sections"));
    Swipe(-1);
    EXPECT_TRUE(player.Sees("PlayButton"));

    player.Tap("DecorationButton");
    player.Tap("ObjectSelection/Card");
    player.Tap("ApplyButton");
    // Read after the last object is placed, so that only what the shares pay lies between this and
    // the later counts.
    const int coins = Coins();
    player.Tap("ShareButton");
    player.Do("wait 3");
    EXPECT_EQ(Coins(), coins + 5);
    player.Tap("ShareButton");
    player.Do("wait 3");
    EXPECT_EQ(Coins(), coins + 5) << "a room pays for its first share only";

    player.Tap("DoneButton");
    player.Do("until GeneralChestOpener\nwait 5\ntap 270 480\nwait 5");
    player.Quit();

    // The record is not written again here, so the finished tea room must come from what the first
    // run saved.
    Launch(true);
    player.Tap("CollectionTab");
    player.Do("wait 2");
    std::vector<std::string> rooms;
    for (const std::string& text : player.Texts()) {
        if (text == "Koi Garden" || text == "Tea Room") rooms.push_back(text);
    }
    // `ElementsAre` checks order and number as well: a room listed twice, or the tea room ahead of
    // the garden, fails.
    EXPECT_THAT(rooms, ElementsAre("Koi Garden", "Tea Room"));
    // Two shares leave one entry, the tea room's number.
    EXPECT_THAT(player.Record()["decorationDataV2"]["shareData"]["sharedRooms"].Dump(), "[6]");

    player.Tap("Sections/Strip/Tab1");
    player.Tap("Background4");
    player.Do("wait 2");
    EXPECT_EQ(player.Record()["selectedBg"].AsInt(), 4);
    player.Quit();
    EXPECT_TRUE(backend->Stop());
}

TEST_F(Collecting, AShareClosedForWantOfAConnectionPaysNothingAndCanBeTriedAgain) {
    SaveADecoratorsRecord();
    Launch(false);
    player.Tap("DecorationButton");
    player.Tap("ObjectSelection/Card");
    player.Tap("ApplyButton");
    const int coins = Coins();
    // The second round shows that closing the popup leaves the share button usable, and that a
    // repeated failure adds up to nothing either.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.Tap("ShareButton");
        player.Tap("NoInternetPopup/CloseButton");
        player.Do("wait 2");
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(player.Record()["decorationDataV2"]["shareData"]["sharedRooms"].Dump(), "[]");
    EXPECT_THAT(player.Texts(), Not(Contains("Koi Garden")));
    player.Quit();
}

}  // namespace
}  // namespace kio
