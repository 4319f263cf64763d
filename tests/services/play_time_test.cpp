/*
 * Checks that the level timer runs during play and stands still while an ad covers the board.
 */
#include "gameplay/board/board_test.h"
#include "services/analytics/level_completion_tracker.h"
#include "services/house/house_ad.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

namespace Tracker = AnalyticsLevelCompletionEventTracker;
using PlayTimeTest = BoardTest;

TEST_F(PlayTimeTest, SecondsCountOnlyWhileTheBoardCanBePlayed) {
    Tracker::Init();
    Play(Stage("AAABBB"));
    // Both counters restart together, so they must agree afterwards.
    Tracker::ResetTotalData();
    Tracker::ResetPerLevelData();
    StepFor(3);
    EXPECT_NEAR(Tracker::GetPerLevelDuration(), 3, 1);
    EXPECT_EQ(Tracker::GetTotalDuration(), Tracker::GetPerLevelDuration());

    const StandInPresenter::Ad ad{.seconds = 5, .onWatched = [] {}, .onClosed = [] {}};
    Instantiate(BuildHouseAd, SceneRoot(), ad)->popup->Open();
    StepFrame();
    // Reset after the ad is up, so five seconds under it must count as exactly zero; once it has
    // gone, counting resumes.
    Tracker::ResetPerLevelData();
    StepFor(5);
    EXPECT_EQ(Tracker::GetPerLevelDuration(), 0);
    StepFor(3);
    EXPECT_GT(Tracker::GetPerLevelDuration(), 0);
}

}  // namespace
}  // namespace kio
