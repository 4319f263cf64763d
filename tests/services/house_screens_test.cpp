#include "core/services/services.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "support/game_test.h"
#include "support/stand_ins.h"
#include "ui/loading/block_input.h"

namespace kio {
namespace {

class HouseScreensTest : public GameTest {
protected:
    HouseScreensTest() {
        Start();
        Do("wait 4");
    }
};

TEST_F(HouseScreensTest, AnAdPaysOnlyWhenWatchedOutAndWorksWhileInputIsBlocked) {
    // Lives until the end of the test, so input stays blocked for the three ads and their own
    // buttons still have to respond.
    const BlockInput block;
    // Closing after two seconds or going back after four pays nothing; leaving the ad alone for
    // seven pays.
    for (const auto& [viewer, paid] : {std::pair{"wait 2\ntap HouseAd/CloseButton\nwait 1", false},
                                       {"wait 4\nback\nwait 1", false},
                                       {"wait 7", true}}) {
        const Task<bool> rewarded = Services::adManager->ShowRewardedAsync();
        Do(viewer);
        ASSERT_FALSE(rewarded.pending()) << viewer;
        EXPECT_EQ(rewarded.result(), paid) << viewer;
    }
}

TEST_F(HouseScreensTest, ThePermissionIsAskedForOnce) {
    LocalNotificationController::RegisterForNotifications();
    Do("wait 1");
    EXPECT_FALSE(Prefs::HasKey(LocalNotificationController::kPermissionKey));
    Do("tap NoButton\nwait 1");
    // Reloading proves the refusal was saved. The default of -1 tells a missing key from the
    // stored 0.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt(LocalNotificationController::kPermissionKey, -1), 0);
    LocalNotificationController::RegisterForNotifications();
    EXPECT_EQ(ServiceCalls("notifications", "RequestPermission").size(), 1u);
}

}  // namespace
}  // namespace kio
