/*
 * Sets the clock and the player's state, lets the controller schedule its reminders as on a pause,
 * and reads the fire times back from the recorded notification calls. PauseAt moves the clock and
 * then calls Pause, which clears the record first, so a check sees the latest pause alone. TimesOf
 * finds reminders by their text, and When does the same by the key of a translated text. Several
 * expected times follow from kNow, which is 11 March, 10:00.
 */
#include "cloud/cloudsave/cloud_save.h"
#include "cloud/events/score_events.h"
#include "data/rules/economy_rules.h"
#include "data/rules/retention_rules.h"
#include "data/user/user.h"
#include "services/notifications/local_notification_controller.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RemindersTest : public ServicesTest {
protected:
    /// Pauses at that moment of March 2026, whose 9th is a Monday.
    void PauseAt(int day, int hour, bool withServerClock = true) {
        const DateTime now(2026, 3, day, hour, 0, 0);
        Clock::SetNow(now);
        // Without this the controller has just the device clock, which the test on a missing
        // server clock needs.
        if (withServerClock) SetServerTime(now);
        Pause();
    }

    static void Pause() {
        // Earlier reminders would otherwise still be found after a second pause, and the checks
        // for an empty result would fail.
        Files::Remove(UserFolder::File(StandIn::kJournalFile));
        LocalNotificationController::SetAllNotifications();
    }

    /// When the reminders with that text fire, as "dd HH:mm".
    static std::vector<std::string> TimesOf(const std::string& text) {
        std::vector<std::string> times;
        for (const Json& sent : ServiceCalls("notifications", "Send")) {
            // Cuts the day and time out of the full date: from "2026-03-12 23:00" the eight
            // characters at position 8 are "12 23:00".
            if (sent["text"].AsString() == text) times.push_back(sent["fireTime"].AsString().substr(8, 8));
        }
        return times;
    }

    // No reminder gives "", and two would give both times with a comma, so a duplicate fails the
    // comparison too.
    static std::string When(const std::string& key) { return Join(TimesOf(Strings::Get("notification_" + key)), ","); }

    // References to the live objects: what a test changes here is what the next pause works with.
    Rules::LocalNotificationRules& rules = *Rules::localNotificationRules;
    User& user = User::cur();
};

TEST_F(RemindersTest, AnOpenWindowAnnouncesItsEndAndAClosedOneItsStart) {
    user.SetLevel(200);
    // Monday evening: the events of the first half of the week are open and announce their end on
    // Thursday, and those of the weekend announce their start on Friday the 13th.
    PauseAt(9, 19);
    EXPECT_THAT(TimesOf(rules.goldenTileEventEndingNotificationText.Current()), ElementsAre("12 23:00"));
    EXPECT_EQ(When("team_festival_ending"), "12 22:00");
    EXPECT_EQ(When("golden_tile_started"), "");
    EXPECT_EQ(When("pearl_tiles_start"), "13 18:30");
    EXPECT_EQ(When("waters_path_start"), "13 19:30");
    EXPECT_EQ(When("badge_run_start"), "13 20:30");
    EXPECT_EQ(When("dojo_cup_started"), "13 20:30");

    PauseAt(12, 12);  // Exactly twelve hours are left.
    // Twelve hours exactly is already too little for the ending reminder. The next start is
    // announced in its place, on Monday the 16th.
    EXPECT_EQ(When("team_festival_ending"), "");
    EXPECT_EQ(When("golden_tile_started"), "16 18:30");
    EXPECT_EQ(When("text_tournament_started"), "16 19:30");
    EXPECT_EQ(When("bunny_race_started"), "16 20:30");
    EXPECT_EQ(When("team_festival_started"), "16 20:30");

    // Saturday morning: the weekend events have opened, so the same ones now announce their end on
    // Sunday.
    PauseAt(14, 9);
    EXPECT_EQ(When("pearl_tiles_ending"), "15 23:00");
    EXPECT_EQ(When("waters_path_ending"), "15 22:00");
    EXPECT_EQ(When("dojo_cup_ending"), "15 22:00");
}

TEST_F(RemindersTest, WithoutAServerClockOnlyThoseThatNeedItAreSkipped) {
    rules.weeklyNotificationDay = DayOfWeek::Thursday;
    rules.weeklyNotificationHour = 19;
    rules.weeklyNotificationMinutes = 5;
    rules.nextDayNotificationHour = 12;
    rules.nextDayNotificationMinutes = 30;
    // The 11th is a Wednesday, so the weekly reminder falls on the next day, the 12th at 19:05.
    // The next-day reminder would fall on the same date and moves on to the 13th at 12:30.
    PauseAt(11, 10, false);
    EXPECT_EQ(When("daily_rewards_reminder") + When("golden_tile_started") + When("pearl_tiles_start"), "");
    // Tomorrow belongs to the weekly reminder.
    EXPECT_THAT(TimesOf(rules.repeatedNotificationText.Current()), ElementsAre("12 19:05", "13 12:30"));
    const auto sent = ServiceCalls("notifications", "Send");
    // The weekly reminder is picked by its place, second from the end, so a change in the order of
    // sending shows up here.
    EXPECT_EQ(sent.at(sent.size() - 2)["repeatDays"].AsInt(), 7);
}

TEST_F(RemindersTest, TheDailyRewardIsNeverAnnouncedWithinTwentyTwoHours) {
    // From 16:00 to 15:00 the next day is 23 hours, which is enough. From 17:00 it is exactly 22,
    // which is not, and the reminder moves a day later.
    PauseAt(11, 16);
    EXPECT_EQ(When("daily_rewards_reminder"), "12 15:00");
    PauseAt(11, 17);
    EXPECT_EQ(When("daily_rewards_reminder"), "13 15:00");
}

TEST_F(RemindersTest, ProgressReminders) {
    const int perLife = Rules::gameEconomy->MinutesRequiredForNewLife();
    user.SetLevel(8);
    user.SetLifes(3);
    // Leaves 12.7 minutes until the fourth life. The fifth and last takes a full perLife more, so
    // lives are full after 12.7 + perLife minutes; the reminder is expected at 12 + perLife,
    // without the fraction.
    user.lastLifeCalculateTime = kNow.AddMinutes(12.7 - perLife);
    user.pathOfSuccessProgress.value = 10;
    user.lastOpenDateServerTime = kNow;
    Rules::welcomeBackGiftRules->daysRequired = 3;
    // A player at level 8 has completed seven levels.
    const std::string firstProgress = Strings::Format("notification_text_completed_levels", 7);
    Pause();
    EXPECT_THAT(TimesOf(rules.livesFullNotificationText.Current()),
                ElementsAre(kNow.AddMinutes(12 + perLife).ToString("dd HH:mm")));
    EXPECT_THAT(TimesOf(firstProgress), ElementsAre("12 10:00"));
    EXPECT_THAT(TimesOf(Strings::Format("notification_text_max_streak", 10)), ElementsAre("11 10:15"));
    EXPECT_THAT(TimesOf(Rules::welcomeBackGiftRules->GetNotificationText()), ElementsAre("14 11:00"));

    // Five lives are the full number, so there is nothing left to announce about them. The
    // reminder of completed levels is not expected on this second pause either.
    user.SetLifes(5);
    Pause();
    EXPECT_THAT(TimesOf(firstProgress), IsEmpty());
    EXPECT_THAT(TimesOf(rules.livesFullNotificationText.Current()), IsEmpty());
}

TEST_F(RemindersTest, ThePassRemindsOnlyOfUnclaimedRewards) {
    user.SetLevel(200);
    PauseAt(11, 10);
    EXPECT_EQ(When("kio_pass_reminder"), "12 18:00");
    // Marks the first free reward as collected, which leaves nothing to claim. The premium type
    // set next opens further rewards, and the reminder has to return.
    user.kioPassProgressV2.rewardsCollectedFree = {0};
    Pause();
    EXPECT_EQ(When("kio_pass_reminder"), "");
    user.kioPassProgressV2.SetPremiumType(1);
    Pause();
    EXPECT_EQ(When("kio_pass_reminder"), "12 18:00");
}

TEST_F(RemindersTest, ARunningTournamentAnnouncesItsEnd) {
    user.SetLevel(200);
    Tournaments::rules.enabled = true;
    Device::SetOffline(false);
    const auto tournament = std::make_shared<TournamentData>();
    // Thirty hours after 11 March, 10:00 is the 12th at 16:00. The end is announced then, and its
    // approach one hour earlier.
    tournament->endDate = kNow.AddHours(30);
    tournament->users.emplace_back().id = CloudSave::GetDeviceID();
    Tournaments::SetTournament(tournament);
    PauseAt(11, 10);
    EXPECT_EQ(When("text_tournament_ending"), "12 15:00");
    EXPECT_EQ(When("text_tournament_ended"), "12 16:00");
    EXPECT_EQ(When("text_badge_run_ended") + When("text_bunny_race_ended"), "");
}

TEST_F(RemindersTest, ARunningBadgeRunAnnouncesItsEnd) {
    user.SetLevel(200);
    BadgeRun::rules.enabled = true;
    Device::SetOffline(false);
    const auto run = std::make_shared<BadgeRunData>();
    // Ends at midnight, so the reminder one hour before belongs to the previous day, 15 March at
    // 23:00.
    run->endDate = DateTime(2026, 3, 16);
    run->users.emplace_back().id = CloudSave::GetDeviceID();
    BadgeRun::SetData(run);
    PauseAt(14, 10);
    EXPECT_EQ(When("text_badge_run_ending"), "15 23:00");
    EXPECT_EQ(When("text_badge_run_ended"), "16 00:00");
}

TEST_F(RemindersTest, UniversalTimesAreConvertedAndPastOnesDropped) {
    Clock::SetUtcOffset(TimeSpan::FromHours(3));
    Clock::SetNow(kNow);
    // 08:00 universal time is 11:00 at an offset of three hours. The second reminder is due at
    // this very moment, which already counts as past, so one is left.
    LocalNotificationController::SetNotification("x", {2026, 3, 11, 8, 0, 0, DateKind::Utc});
    LocalNotificationController::SetNotification("x", kNow);
    EXPECT_THAT(TimesOf("x"), ElementsAre("11 11:00"));
}

}  // namespace
}  // namespace kio
