/*
 * Opens the chests of the win panel from a plain square that takes the place of the panel's own
 * chest. Open() returns a task that stays pending while the chest is up and gives true once it has
 * closed. The journey tests begin with OpenJourney(), which stops where the claiming tap is due.
 */
#include "data/user/user.h"
#include "gameplay/flow/chests/journey_chest_opener.h"
#include "gameplay/flow/chests/level_chest_opener.h"
#include "platform/storage/settings.h"
#include "support/ui_test.h"
#include "ui/dialogs/stock_dialogs.h"

namespace kio {
namespace {

class WinChests : public UiTest {
protected:
    /// Up to the moment at which a tap claims.
    Task<bool> OpenJourney(JourneyChestRewards rewards) {
        journey = Instantiate(BuildJourneyChestOpener, SceneRoot());
        const Task<bool> closed = journey->Open(rewards, *target);
        StepFor(3);
        return closed;
    }

    Ref<Object> target = kit::ScreenCanvas(SceneRoot(), "WinPanel").AddChild("Chest", At(300, 200).Sized(150));
    Ref<JourneyChestOpener> journey;
};

TEST_F(WinChests, TheLevelChestStartsOnThePanelTakesNoTapUntilBothHaveLandedAndPaysNothing) {
    const auto opener = Instantiate(BuildLevelChestOpener, SceneRoot());
    const Task<bool> closed = opener->Open({35, RewardType::shuffle, 2}, *target);
    // Read before any frame is stepped, while the chest still has the target's place and size.
    const Rect start = opener->chestIcon->worldRect();
    EXPECT_NEAR(start.center().x, target->worldRect().center().x, 1e-3);
    EXPECT_NEAR(start.size().y, target->worldRect().size().y, 1e-3);

    StepFor(2);
    // Too early at 2 s, so the tap is ignored; the same tap at 2.5 s closes the chest.
    Tap(opener->button);
    EXPECT_TRUE(closed.pending());
    StepFor(0.5);
    Tap(opener->button);
    EXPECT_TRUE(closed.result());
    EXPECT_FALSE(opener);
    EXPECT_EQ(User::cur().Gold(), 100);
}

TEST_F(WinChests, TheJourneyChestSelectsItsBackgroundOnlyOnceThatIsDownloaded) {
    // Kept for the second half, which restores it. Until then the download cannot succeed, and
    // backing out of the popup closes the chest with background 0 still selected.
    const Json shipped = Settings::Get("remote_assets")["source"];
    Settings::Override("remote_assets", "source", "http://127.0.0.1:9");
    User::cur().lastUnlockedBg = 2;
    Task<bool> closed = OpenJourney({2, 21, 22});
    Tap(journey->button);
    ASSERT_TRUE(Shown<NoInternetPopup>());
    Back();
    EXPECT_TRUE(Finish(closed));
    EXPECT_EQ(User::cur().SelectedBg(), 0);

    // With -1 for the tiles, tile0 stays at scale 0. This time the source is back before the
    // popup's button is tapped, so the new try succeeds.
    closed = OpenJourney({2, -1, -1});
    EXPECT_EQ(journey->tile0->localScale().x, 0);
    Tap(journey->button);
    const auto popup = Shown<NoInternetPopup>();
    Settings::Override("remote_assets", "source", shipped);
    Tap(popup->button);
    EXPECT_TRUE(Finish(closed));
    EXPECT_EQ(User::cur().SelectedBg(), 2);
    EXPECT_THAT(Log::TakeErrors(), testing::Each(testing::HasSubstr("offline")));
}

TEST_F(WinChests, IndicesOutsideTheTablesShowNothingAndTheChestStillCloses) {
    const Task<bool> closed = OpenJourney({999, 500, -7});
    EXPECT_FALSE(journey->bgRenderer->enabled() || journey->tile0Renderer->enabled());
    Tap(journey->button);
    EXPECT_TRUE(Finish(closed));
    EXPECT_EQ(User::cur().SelectedBg(), 0);
}

}  // namespace
}  // namespace kio
