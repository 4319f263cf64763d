// The settings by taps alone: the language, the nickname, moving the progress to another device and deleting it.
#include <fmt/core.h>

#include <algorithm>

#include "journeys/player.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::Contains;
using testing::Not;

// Both clocks start from this moment: the game takes it as it stands, the server with a "Z" added.
// Each launch passes it again, so a restarted game begins at the same time as the run before it.
constexpr const char* kNow = "2026-03-11T10:00:00";

/// One device: a user folder, and the game run in it.
struct Phone {
    // Declared before the player, so it is destroyed after it: the player's game process never
    // outlives the folder that it runs in.
    TempUserFolder folder;
    Player player;
    /// As the server knows it.
    std::string id = Device::Identifier();
};

// One server stands behind all the phones of a test, which is how progress saved by one can reach
// another. Googletest builds a new fixture for each test, so the server object is not shared
// between tests.
class SettingsJourney : public testing::Test {
protected:
    /// Online unless `offline`.
    void Launch(Phone& device, bool offline = false) {
        device.folder.Use();
        std::vector<std::string> options{"--user-dir", device.folder.path(), "--now", kNow};
        if (offline) {
            options.emplace_back("--offline");
        } else {
            options.insert(options.end(), {"--server", backend.address()});
        }
        device.player.Launch(std::move(options));
    }

    // Sorted, so that two screens compare equal whenever they show the same texts, in whatever
    // order these are listed. Repeated texts are kept and count.
    static std::vector<std::string> SortedTexts(Player& player) {
        std::vector<std::string> texts = player.Texts();
        std::ranges::sort(texts);
        return texts;
    }

    static void OpenSettings(Player& player) { player.Tap("SettingsButton"); }

    /// From level 1 to level 3, and the room's first object: the win panel leads on after the first level, and home
    /// after the second, where the room asks to be decorated.
    static void WinTheFirstTwoLevels(Player& player) {
        player.Tap("PlayButton");
        // The play button is tapped once, before the loop: the first ContinueButton opens level 2
        // directly, and the second leads home.
        for (int level = 1; level <= 2; ++level) {
            player.Win();
            player.Tap("ContinueButton");
        }
        // Then the device asks whether the game may send reminders.
        player.Tap("QuestionForm/NoButton");
        player.Tap("Color1");
        player.Tap("ApplyButton");
        player.Do("until ObjectSelection/Card\nwait 2");
        player.Tap("ObjectSelection/CloseButton");
        player.Do("until PlayButton\nwait 2");
    }

    /// Level 0 when the server holds no save, or knows no such player.
    int LevelOnServer(const std::string& path) const {
        const BackendProcess::Answer answer = backend.Send("GET", path);
        // Both ways of having no save give 0, which cannot be mistaken for a real level here,
        // since a new player is at level 1. After the two wins of `WinTheFirstTwoLevels`, a stored
        // save gives 3.
        if (answer.status != 200) return 0;
        const Json loaded = Json::Parse(answer.body);
        return loaded["data"].isNull() ? 0 : loaded["data"]["level"].AsInt();
    }

    BackendProcess backend{{.now = std::string(kNow) + "Z"}};
};

TEST_F(SettingsJourney, AnotherLanguageRedrawsAllOfHomeAtOnceAndStays) {
    Phone device;
    Launch(device, true);
    const auto english = SortedTexts(device.player);
    OpenSettings(device.player);
    device.player.Tap("LanguagesButton");
    device.player.Tap("Language_DE");
    device.player.Do("until PlayButton\nwait 2");
    const auto german = SortedTexts(device.player);
    // This alone would pass if a single text had changed. The next two checks pin one known text:
    // its German form is there, and no English copy of it is left.
    EXPECT_NE(german, english);
    EXPECT_THAT(german, Contains("Voll"));
    EXPECT_THAT(german, Not(Contains("Full")));

    // What a game started in German shows.
    device.player.Quit();
    Launch(device, true);
    device.player.Do("wait 2");
    // The whole list must match, so a text that changes only at a restart, and was missed when the
    // language was switched, fails here.
    EXPECT_EQ(SortedTexts(device.player), german);
    OpenSettings(device.player);
    EXPECT_THAT(device.player.Texts(), Contains("Einstellungen"));
    device.player.Quit();
}

TEST_F(SettingsJourney, APlayerWithAProfileRenamesOnceOnly) {
    Phone device;
    Launch(device);
    // The first run is over before the profile is posted, so the game first meets it at the start
    // of the second run.
    device.player.Quit();
    // Made on joining an event, say, in an earlier run.
    backend.Send("POST", "/social/set_initial_social_data",
                 fmt::format(R"({{"deviceID":"{}","nickname":"Player 1","icon":3,"country":"NZ"}})", device.id));

    Launch(device);
    OpenSettings(device.player);
    device.player.Tap("ChangeNameRow/Button");
    device.player.Tap("ChangeNamePopup/EditButton");
    device.player.Do("type Kiosk\nwait 0.2");
    device.player.Tap("ChangeNamePopup/ContinueButton");
    device.player.Do("wait 2");
    EXPECT_FALSE(device.player.Sees("ChangeNameRow"));
    // Asked of the server itself, so the new name must have arrived there and not merely be shown
    // by the game.
    const Json profile = Json::Parse(backend.Send("GET", "/social/get/" + device.id).body);
    EXPECT_EQ(profile["nickname"].AsString(), "Kiosk");

    device.player.Quit();
    Launch(device);
    OpenSettings(device.player);
    // Waiting for a button of the same panel comes first: the check after it looks only once, and
    // would pass too early on a panel that is still opening.
    EXPECT_TRUE(device.player.Sees("TermsButton", 2));
    EXPECT_FALSE(device.player.Sees("ChangeNameRow"));
    device.player.Quit();
}

TEST_F(SettingsJourney, ALinkedProgressComesBackOnAnotherDevice) {
    Phone first;
    // Written before the launch. Both phones get the same user id, "kio-fan", which makes them one
    // account, and the same id ends the path that is asked of the server below.
    Files::Write(first.folder.path() + "/standins.json", R"({"socialSignIn": {"userId": "kio-fan"}})");
    Launch(first);
    WinTheFirstTwoLevels(first.player);
    OpenSettings(first.player);
    first.player.Tap("SignInRow/Button");
    EXPECT_TRUE(first.player.Sees("SignOutRow", 5));
    first.player.Quit();
    // An assertion that stops the test, since the second phone has nothing to fetch unless level 3
    // is stored under the account.
    ASSERT_EQ(LevelOnServer("/save/loadFB/kio-fan"), 3);

    // A newer progress of its own does not keep the other away.
    Phone second;
    Files::Write(second.folder.path() + "/standins.json", R"({"socialSignIn": {"userId": "kio-fan"}})");
    Launch(second);
    // Shows that the second phone starts from its own level 1, so the level 3 seen after signing
    // in can only have come from the account.
    EXPECT_THAT(second.player.Texts(), Contains("Level 1"));
    OpenSettings(second.player);
    second.player.Tap("SignInRow/Button");
    second.player.Do("until PlayButton 20\nwait 3");
    EXPECT_THAT(second.player.Texts(), Contains("Level 3"));
    EXPECT_EQ(second.player.Record()["level"].AsInt(), 3);
    OpenSettings(second.player);
    EXPECT_TRUE(second.player.Sees("SignOutRow", 2));
    second.player.Quit();

    // Started again without another sign-in, the phone must still be at level 3.
    Launch(second);
    EXPECT_THAT(second.player.Texts(), Contains("Level 3"));
    second.player.Quit();
}

TEST_F(SettingsJourney, DeletingTheAccountOnlineStartsANewPlayer) {
    Phone device;
    Launch(device);
    WinTheFirstTwoLevels(device.player);
    // Putting the game away makes it save. The server must hold level 3 before the deletion, or
    // the 0 expected at the end could just mean that nothing had ever been sent.
    device.player.Do("pause\nwait 1\nresume");
    ASSERT_EQ(LevelOnServer("/save/load/" + device.id), 3);

    OpenSettings(device.player);
    device.player.Tap("TermsButton");
    device.player.Tap("DeleteAccountButton");
    device.player.Tap("PopupYesNo/Yes");
    device.player.Do("until PlayButton 20\nwait 3");
    EXPECT_THAT(device.player.Texts(), Contains("Level 1"));
    // Deletion is checked on both sides: the game's own record is back at level 1, and the server
    // has no save left for this device.
    EXPECT_EQ(device.player.Record()["level"].AsInt(), 1);
    EXPECT_EQ(LevelOnServer("/save/load/" + device.id), 0);
    device.player.Quit();
}

TEST_F(SettingsJourney, DeletingTheAccountOfflineLosesNothing) {
    Phone device;
    Launch(device, true);
    WinTheFirstTwoLevels(device.player);
    OpenSettings(device.player);
    // Changes a setting as well, so that the restart at the end can show that settings survive the
    // failed deletion along with the level.
    device.player.Tap("SettingsPanel/Sound/Button");

    device.player.Tap("TermsButton");
    device.player.Tap("DeleteAccountButton");
    device.player.Tap("PopupYesNo/Yes");
    device.player.Do("wait 1");
    EXPECT_THAT(device.player.Texts(), Contains("Connection problem. Please try again."));
    // The refusal leaves the player where they were, with the terms still open and the record
    // still at level 3.
    EXPECT_TRUE(device.player.Sees("TermsPopup"));
    EXPECT_EQ(device.player.Record()["level"].AsInt(), 3);

    device.player.Quit();
    // A restart reads what was stored, so a deletion that had cleared only the saved data, while
    // the running game still showed level 3, would come to light here.
    Launch(device, true);
    EXPECT_THAT(device.player.Texts(), Contains("Level 3"));
    OpenSettings(device.player);
    EXPECT_TRUE(device.player.Sees("SettingsPanel/Sound/Button/Off", 2));
    device.player.Quit();
}

}  // namespace
}  // namespace kio
