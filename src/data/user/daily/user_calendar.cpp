/*
 * Records on which days of a month the daily level was completed and turns that into the month's
 * flower status. Days are stored in lists under a month key; the status comes from a count that
 * filters them first.
 */
#include "data/user/user.h"

#include <set>

#include "core/utils/collections.h"
#include "data/levels/level_data.h"
#include "data/rules/general_rules.h"

namespace kio {

void User::AddCompletedDailyLevelToMonth(int year, int month, int day) {
    auto& days = completedDailyLevelsOfMonths[LevelDailyData::GetMonthKeyFromDate(year, month)];
    if (!Utils::ContainsItem(days, day)) days.push_back(day);
}

std::vector<int> User::GetCompletedDailyLevelMonth(int year, int month) const {
    const auto found = completedDailyLevelsOfMonths.find(LevelDailyData::GetMonthKeyFromDate(year, month));
    return found == completedDailyLevelsOfMonths.end() ? std::vector<int>() : found->second;
}

int User::CountCompletedDailyLevelsOfMonth(int year, int month) const {
    std::set<int> days;
    for (const int day : GetCompletedDailyLevelMonth(year, month)) {
        // The set and the range test keep repeated or impossible days, such as 31 June, from
        // making a month look complete.
        if (day >= 1 && day <= DateTime::DaysInMonth(year, month)) days.insert(day);
    }
    return static_cast<int>(days.size());
}

int User::GetFlowerStatusOfMonth(int year, int month) const {
    const int completed = CountCompletedDailyLevelsOfMonth(year, month);
    if (completed == 0) return 0;
    // In a 30-day month with a mid point of 15, counts of 14, 15 and 30 give 1, 2 and 3.
    if (completed < Rules::dailyRules.flowerMidPoint) return 1;
    return completed < DateTime::DaysInMonth(year, month) ? 2 : 3;
}

}  // namespace kio
