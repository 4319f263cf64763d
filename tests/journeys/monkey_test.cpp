// To look further: KIO_MONKEY_STEPS=N, and GTEST_RANDOM_SEED=N for other runs. KIO_MONKEY_NOW=ISO sets the local
// date and time at the start, in the time zone of TZ, and KIO_MONKEY_LEVEL=N the late save's level.

#include <cstdlib>
#include <optional>

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "platform/json/json_fields.h"
#include "platform/time/clock.h"
#include "support/backend_process.h"
#include "support/game_test.h"
#include "ui/loading/block_input.h"
#include "ui/popups/automatic_popups.h"

namespace kio {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Two rounds of kStepsARound, unless KIO_MONKEY_STEPS gives another number.
constexpr int kDefaultSteps = 1000;
/// The back-end's clock catches up with the game's after each.
constexpr int kStepsARound = 500;

/// Rich, with everything unlocked, and close to both chests.
constexpr const char* kLateSave = R"({
  "level": 71, "gold": 30000, "lotus": 900, "saveDate": "2026-03-01T08:00:00Z", "sessionCount": 40,
  "firstOpenDate": "2026-01-02T09:00:00", "lastOpenDateServerTime": "2026-03-01T07:30:00Z", "lastAppVer": 1,
  "totalGameplayPlayDuration": 9000, "lastUnlockedBg": 4, "selectedBg": 2, "lastUnlockedTile": 18,
  "boostersOwned": {"discard": 7, "undo": 2, "shuffle": 9}, "decorationTutShowed": true,
  "chestProgress": {"levelChestCollected": 6, "journeyChestCollected": 4, "levelChestProgress": 4,
                    "journeyChestProgress": 9}
})";

// One run of the monkey: `online` starts a back-end for the game to talk to, and `late` puts
// kLateSave in the user folder before the start.
struct Setting {
    const char* name;
    bool online;
    bool late;
};

// GoogleTest finds this by its argument's type, and PrintToStringParamName builds the test names
// from it, so a name must be unique and hold only letters, digits and underscores.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

class MonkeyTest : public GameTest, public testing::WithParamInterface<Setting> {
protected:
    MonkeyTest() {
        // Each setting draws its own seed, and neighbouring random seeds never share one: a random
        // seed of 3 gives 12 to 15, and 4 starts at 16.
        options.seed = 4 * GTEST_FLAG_GET(random_seed) + 2 * GetParam().online + GetParam().late;
        if (const char* now = std::getenv("KIO_MONKEY_NOW")) options.now = DateTime::ParseIso(now);
        Check(options.now.has_value(), "KIO_MONKEY_NOW is no date");
        if (GetParam().late) {
            const auto late = FromJsonText<std::shared_ptr<User>>(kLateSave);
            if (const char* level = std::getenv("KIO_MONKEY_LEVEL")) {
                const auto number = ParseInt(level);
                Check(number && *number >= 1, "KIO_MONKEY_LEVEL is no level");
                late->SetLevel(*number);
            }
            // The test body calls Start() after this constructor, so the game finds the save
            // already on disk.
            User::SaveUserLocal(*late);
        }
        if (!GetParam().online) return;
        // The game's time is local and the back-end's is UTC, so it is converted before the Z is
        // put on; otherwise the two would differ by the zone's offset.
        const std::string serverNow = options.now->ToUtc().ToString("yyyy-MM-ddTHH:mm:ssZ");
        backend.emplace(BackendProcess::Options{.now = serverNow, .rivals = 20});
        options.game.offline = false;
        options.game.server = backend->address();
    }

    std::optional<BackendProcess> backend;
};

TEST_P(MonkeyTest, MeetsNoErrorAndAlwaysFindsHome) {
    const char* asked = std::getenv("KIO_MONKEY_STEPS");
    // A value that does not parse as a number falls back to the default.
    const int steps = ParseInt(asked ? asked : "").value_or(kDefaultSteps);
    Start();
    int won = 0;
    for (int done = 0; done < steps; done += kStepsARound) {
        // The last round takes what is left: 1200 steps run as 500, 500 and 200.
        const Json seen = Do("monkey " + std::to_string(std::min(kStepsARound, steps - done)));
        std::puts(seen.Dump().c_str());
        // Flushed each round, so that the reports so far are out even if a later round crashes the
        // process.
        std::fflush(stdout);
        EXPECT_THAT(seen["errors"].items(), IsEmpty());
        // Errors let the rounds go on, but a dead end stops the test here.
        ASSERT_FALSE(seen.Has("deadEnd")) << seen["deadEnd"].AsString();
        won += seen["won"].AsInt();
        if (backend) backend->SetNow(Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ"));
    }
    if (!GetParam().late) EXPECT_GT(won, 0) << "the monkey gets nowhere";
    // The order matters: the driver is gone before its back-end is stopped.
    driver.reset();
    if (backend) EXPECT_TRUE(backend->Stop());
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest,
                         testing::Values(Setting{"NewOffline", false, false}, Setting{"LateOffline", false, true},
                                         Setting{"NewOnline", true, false}, Setting{"LateOnline", true, true}),
                         testing::PrintToStringParamName());

using MonkeyReport = GameTest;

// Checks the monkey's own report, since the test above would pass unnoticed if errors or dead ends
// went untold.
TEST_F(MonkeyReport, TellsOfErrorsAndOfInputThatStaysBlocked) {
    Start();
    Do("until PlayButton");
    // Needs a name: a temporary would be destroyed before the monkey runs.
    const BlockInput stuck;
    Log::Error("planted");
    const Json seen = Do("monkey 5");
    EXPECT_THAT(seen["errors"].Dump(), HasSubstr("step 1: planted"));
    EXPECT_THAT(seen["deadEnd"].AsString(), HasSubstr("no way home"));
}

TEST_F(MonkeyReport, TakesTheTabBarHomeFromAnotherPageAndFromItsQuitQuestion) {
    User::SaveUserLocal(*FromJsonText<std::shared_ptr<User>>(kLateSave));
    AutomaticPopups::held = true;
    Start();
    Do("until PlayButton\ntap EventsTab\nwait 1\nback\nwait 1");
    // Without the quit question on screen, the single step below would prove nothing about leaving
    // it.
    ASSERT_THAT(Do("tree").Dump(), HasSubstr(Strings::Get("quit_game_title")));
    const Json seen = Do("monkey 1");
    EXPECT_FALSE(seen.Has("deadEnd")) << seen["deadEnd"].AsString();
    // Perhaps a move of its own first; then the quit question's cross or the back key, and the tab.
    EXPECT_LE(seen["longestWayHome"].AsInt(), 3);
}

}  // namespace
}  // namespace kio
