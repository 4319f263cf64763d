#pragma once

#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/localized_text.h"
#include "data/rules/rule.h"
#include "platform/time/date_time.h"

namespace kio {

struct WelcomeBackGiftRules {
    /// Days away that earn the gift.
    int daysRequired = 0;
    std::vector<Reward> rewards;
    LocalizedText notificationText;

    std::string GetNotificationText() const { return notificationText.Current(); }
    void Fields(JsonFields& f);
    void Validate() const;
};

namespace Rules {

/// The seven-day login reward.
struct DailyRewardRules {
    bool enabled = false;
    int showAfterLevel = 0;
    /// One for each of the first six days.
    std::vector<Reward> rewards;
    std::vector<Reward> finalRewards;

    /// Enabled, and with a reward for every day.
    bool IsOn() const;

    void Fields(JsonFields& f);
    void Validate() const;
};

/// Given once after an update of the app.
struct UpdateRewardRules {
    bool enabled = false;
    std::vector<Reward> rewards;

    void Fields(JsonFields& f);
    void Validate() const;
};

/// Times are the device's.
struct LocalNotificationRules {
    int nextDayNotificationHour = 0;
    int nextDayNotificationMinutes = 0;
    DayOfWeek weeklyNotificationDay = DayOfWeek::Sunday;
    int weeklyNotificationHour = 0;
    int weeklyNotificationMinutes = 0;
    LocalizedText repeatedNotificationText;
    LocalizedText goldenTileEventEndingNotificationText;
    LocalizedText livesFullNotificationText;

    void Fields(JsonFields& f);
    void Validate() const;
};

extern Rule<DailyRewardRules> dailyRewardRules;
extern Rule<WelcomeBackGiftRules> welcomeBackGiftRules;
extern Rule<UpdateRewardRules> updateRewardRules;
extern Rule<LocalNotificationRules> localNotificationRules;

}  // namespace Rules
}  // namespace kio
