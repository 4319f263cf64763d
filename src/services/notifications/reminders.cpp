// Which reminders there are, and when each fires.
#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/dates.h"
#include "data/rules/economy_rules.h"
#include "data/rules/retention_rules.h"
#include "data/user/user.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "services/notifications/local_notification_controller.h"
#include "services/reporting_errors.h"

namespace kio::LocalNotificationController {
namespace {

constexpr int kFirstProgressLastLevel = 20;
constexpr int kLongStreak = 10;

void Remind(std::string_view key, DateTime date) { SetNotification(Strings::Get(key), date); }

// Midnight, so `AddHours(18)` makes it 18:00 tomorrow.
DateTime Tomorrow() { return Clock::Today().AddDays(1); }

/// None unless the window is open and more than twelve hours of it are left.
std::optional<DateTime> DistantEnd(DatedEventData& window) {
    // Exactly twelve hours is already too little. The callers then announce the next start instead
    // of this end.
    if (window.DurationLeft() <= TimeSpan::FromHours(12)) return std::nullopt;
    return window.GetEndDate().value();
}

void SetLivesFullNotification() {
    const User::LifeData life = User::cur().GetLifeData();
    const int missing = Rules::gameEconomy->MaxLifes() - life.lifes;
    if (missing <= 0) return;
    const DateTime now = Clock::Now();
    const int minutesToNext = (life.nextLifeTime - now).wholeSeconds() / 60;
    // The first missing life needs just the rest of its time, each further one the full time. With
    // 3 missing, 10 minutes to go and 30 per life, that is 10 + 30 * 2 = 70 minutes.
    SetNotification(Rules::localNotificationRules->livesFullNotificationText.Current(),
                    now.AddMinutes(minutesToNext + Rules::gameEconomy->MinutesRequiredForNewLife() * (missing - 1.0)));
}

void SetGoldenTileNotification() {
    // Without the server's time nothing is scheduled for these events.
    if (!Services::timer->Now()) return;
    if (const auto end = DistantEnd(User::cur().goldenTileV2Progress.eventData)) {
        SetNotification(Rules::localNotificationRules->goldenTileEventEndingNotificationText.Current(),
                        end->AddHours(-1));
        // The festival's reminder is reckoned from the golden tile's end: for an end at 20:00 it
        // fires at 18:00, and the golden tile's at 19:00.
        Remind("notification_team_festival_ending", end->AddHours(-2));
        // A window with plenty of time left gets its ending reminders alone, without the next
        // start.
        return;
    }
    // The starts are spread over the evening: 18:30, 19:30, and 20:30 for the last two.
    const DateTime start = Utils::GetNextDate(DayOfWeek::Monday, 18, 30);
    Remind("notification_golden_tile_started", start);
    Remind("notification_text_tournament_started", start.AddHours(1));
    Remind("notification_bunny_race_started", start.AddHours(2));
    Remind("notification_team_festival_started", start.AddHours(2));
}

void SetPearlTileNotification() {
    if (!Services::timer->Now()) return;
    // Same scheme as the golden tile, with two more events reckoned from the pearl tile's end, and
    // starts on Friday.
    if (const auto end = DistantEnd(User::cur().pearlTileProgress.eventData)) {
        Remind("notification_pearl_tiles_ending", end->AddHours(-1));
        Remind("notification_waters_path_ending", end->AddHours(-2));
        Remind("notification_dojo_cup_ending", end->AddHours(-2));
        return;
    }
    const DateTime start = Utils::GetNextDate(DayOfWeek::Friday, 18, 30);
    Remind("notification_pearl_tiles_start", start);
    Remind("notification_waters_path_start", start.AddHours(1));
    Remind("notification_badge_run_start", start.AddHours(2));
    Remind("notification_dojo_cup_started", start.AddHours(2));
}

void SetWelcomeBackGiftNotification() {
    // Only the server's clock ever sets this date.
    const auto lastOpen = User::cur().lastOpenDateServerTime;
    if (!lastOpen) return;
    // One hour after the required days are over: with 7 days, an opening on Monday at 10:00 leads
    // to the next Monday at 11:00.
    SetNotification(Rules::welcomeBackGiftRules->GetNotificationText(),
                    lastOpen->AddDays(Rules::welcomeBackGiftRules->daysRequired).AddHours(1));
}

void SetTournamentNotification() {
    // The state is checked before `curTournament()` is dereferenced.
    if (Tournaments::state() != Tournaments::State::CanSetScore) return;
    const DateTime end = Tournaments::curTournament()->endDate;
    // In the last hour this time has passed and `SetNotification` drops it, while the one for the
    // end is still scheduled.
    Remind("notification_text_tournament_ending", end.AddHours(-1));
    Remind("notification_text_tournament_ended", end);
}

void SetBadgeRunNotification() {
    if (BadgeRun::state() != BadgeRun::State::CanSetScore) return;
    const DateTime end = BadgeRun::curBadgeRun()->endDate;
    Remind("notification_text_badge_run_ending", end.AddHours(-1));
    Remind("notification_text_badge_run_ended", end);
}

void SetBunnyRaceNotification() {
    if (BunnyRace::state() != BunnyRace::State::Active) return;
    // Just the end is announced, without a warning an hour earlier.
    Remind("notification_text_bunny_race_ended", BunnyRace::curBunnyRace()->endDate);
}

void SetKioTreeStartedNotification() {
    const auto start = User::cur().endlessSaleProgress.eventData.GetNextStartTime();
    if (start) Remind("notification_text_kio_tree_started", *start);
}

void SetKioPassNotification() {
    if (!User::cur().kioPassProgressV2.HasAnyClaimableRewards()) return;
    Remind("notification_kio_pass_reminder", Tomorrow().AddHours(18));
}

void SetDailyRewardNotification() {
    const auto serverNow = Services::timer->Now();
    if (!serverNow) return;
    // `date` comes from the device's local calendar, so the server's time must be local too before
    // the subtraction.
    const DateTime now = serverNow->kind() == DateKind::Utc ? serverNow->ToLocal() : *serverNow;
    const DateTime date = Tomorrow().AddHours(15);
    // Keeps the reminder more than 22 hours away. At 16:00, tomorrow's 15:00 is 23 hours off and
    // stands; at 18:00 it is 21, so it moves on a day.
    Remind("notification_daily_rewards_reminder", date - now <= TimeSpan::FromHours(22) ? date.AddDays(1) : date);
}

void SetFirstLevelCompletionNotification() {
    constexpr std::string_view kDoneKey = "SetFirstLevelCompletionNotification";
    const int level = User::cur().level();
    // The stored key makes this a one-time reminder; level 20 still gets it, 21 does not.
    if (Prefs::HasKey(kDoneKey) || level > kFirstProgressLastLevel) return;
    // The current level is not yet done, so level 6 reports 5.
    SetNotification(Strings::Format("notification_text_completed_levels", level - 1), Clock::Now().AddDays(1));
    // Stored after scheduling, so an error there leaves the reminder for another try.
    Prefs::SetInt(kDoneKey, 1);
}

void SetStreakNotification() {
    const int streak = User::cur().pathOfSuccessProgress.value;
    if (streak < kLongStreak) return;
    SetNotification(Strings::Format("notification_text_max_streak", streak), Clock::Now().AddMinutes(15));
}

void SetRepeatNotification() {
    if (User::cur().isGameCompleted()) return;
    const auto& rules = *Rules::localNotificationRules;
    SetNotification(
        rules.repeatedNotificationText.Current(),
        Utils::GetNextDate(rules.weeklyNotificationDay, rules.weeklyNotificationHour, rules.weeklyNotificationMinutes),
        RepeatType::Weekly);
}

void SetNextDayNotification() {
    if (User::cur().isGameCompleted()) return;
    const auto& rules = *Rules::localNotificationRules;
    const DateTime date =
        Tomorrow().AddHours(rules.nextDayNotificationHour).AddMinutes(rules.nextDayNotificationMinutes);
    // The weekly reminder has the same text, so the two never share a day.
    SetNotification(rules.repeatedNotificationText.Current(),
                    date.dayOfWeek() == rules.weeklyNotificationDay ? date.AddDays(1) : date);
}

struct Reminder {
    const char* name;
    void (*set)();
};

// A reminder is scheduled by `SetAllNotifications` only if it stands here; the name goes into its
// error report.
constexpr Reminder kReminders[] = {
    {"lives full", SetLivesFullNotification},
    {"golden tile", SetGoldenTileNotification},
    {"pearl tile", SetPearlTileNotification},
    {"welcome back gift", SetWelcomeBackGiftNotification},
    {"tournament", SetTournamentNotification},
    {"badge run", SetBadgeRunNotification},
    {"bunny race", SetBunnyRaceNotification},
    {"kio tree", SetKioTreeStartedNotification},
    {"kio pass", SetKioPassNotification},
    {"daily reward", SetDailyRewardNotification},
    {"first level completion", SetFirstLevelCompletionNotification},
    {"streak", SetStreakNotification},
    {"weekly repeated", SetRepeatNotification},
    {"next day", SetNextDayNotification},
};

}  // namespace

void SetAllNotifications() {
    ReportingErrors("Tried to set notifications, got error: ", [] {
        // Must precede the loop, which would otherwise add to the reminders already scheduled.
        CancelAllNotifications();
        // Each has its own error guard inside the outer one, so a failure skips just that
        // reminder.
        for (const auto& [name, set] : kReminders)
            ReportingErrors(Format("Failed to set {0} notification:", name), set);
    });
}

}  // namespace kio::LocalNotificationController
