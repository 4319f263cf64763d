/*
 * Tests when the user's record is saved and reminders are scheduled as the game pauses, resumes or
 * quits. The record in memory holds 555 gold, and reading the disk afresh shows whether a pause
 * has saved it.
 */
#include "core/save/user_data_saver.h"

#include "data/rules/rules.h"
#include "data/user/user.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_manager.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

class PauseSave : public ServicesTest {
protected:
    PauseSave() {
        Spawn<UserDataSaver>();
        // Lets the saver start before the test pauses or adds another.
        StepFrame();
        User::cur().SetGold(555);
    }

    static int GoldOnDisk() {
        // Drops the values in memory, so that an unsaved change can't pass for a stored one.
        Prefs::Reload();
        return User::LoadUserLocal()->Gold();
    }

    static auto Calls(const char* call) { return ServiceCalls("notifications", call).size(); }
};

TEST_F(PauseSave, OneSaverSavesOnEachPauseAndSchedulesRemindersOnceThereAreRules) {
    const auto copy = Spawn<UserDataSaver>();
    StepFrame();
    // The second saver has removed itself within one frame, or reminders would be handled twice.
    EXPECT_FALSE(copy);

    SetPaused(true);
    EXPECT_EQ(GoldOnDisk(), 555);
    EXPECT_EQ(Calls("Send"), 0u);
    SetPaused(false);
    EXPECT_EQ(Calls("CancelAll"), 2u) << "at the start and on resuming";

    Rules::isInitialized = true;
    // Having no lives gives the saver something to remind the player of.
    User::cur().SetLifes(0);
    SetPaused(true);
    EXPECT_GT(Calls("Send"), 0u);
}

TEST_F(PauseSave, AReminderThatFailsDoesNotSkipTheSave) {
    Rules::isInitialized = true;
    Services::timer = {};  // The daily reward's reminder needs it.
    SetPaused(true);
    EXPECT_FALSE(Log::TakeErrors().empty());
    EXPECT_EQ(GoldOnDisk(), 555);
}

TEST_F(PauseSave, AnAdsPauseIsIgnoredButQuittingStillSaves) {
    Device::SetOffline(false);
    Services::adManager->Init();
    StepFor(0.5);
    Services::adManager->ShowRewarded();
    StepFor(0.5);
    ASSERT_TRUE(Services::adManager->isAdPlaying());

    SetPaused(true);
    SetPaused(false);
    // The disk still has the earlier 100, and the single cancelling is the one made at the start.
    EXPECT_EQ(GoldOnDisk(), 100);
    EXPECT_EQ(Calls("CancelAll"), 1u);

    QuitEngine();
    EXPECT_EQ(GoldOnDisk(), 555);
}

}  // namespace
}  // namespace kio
