/*
 * Tracks event progress for the races and saves it. A completed stage is stored with its week
 * number, and reading it back compares that number with the current week, so a new week starts
 * over without anything being cleared.
 */
#include "data/user/events/race_data.h"

#include <algorithm>
#include <cmath>

#include "data/user/saved_index.h"
#include "data/user/timers/server_time.h"
#include "engine/base/log.h"

namespace kio {
namespace {

int ThisWeek() {
    const auto now = ServerNow();
    Check(now.has_value(), "The race's week is unknown without the server's time");
    return UserWatersPathData::GetWeekNo(*now);
}

}  // namespace

int UserWatersPathData::GetWeekNo(DateTime date) {
    const DateTime firstMonday(2023, 9, 25);
    // Rounding down matters before the first Monday: the day before gives -1/7, hence week -1,
    // where truncation would give week 0. Nine days after it gives week 1.
    return static_cast<int>(std::floor((date.date() - firstMonday).days() / 7.0));
}

void UserWatersPathData::SetCompletedStage(int stage) {
    lastCompletedStageWeek = ThisWeek();
    lastCompletedStage = stage;
}

int UserWatersPathData::GetLastCompletedStage() const {
    return lastCompletedStageWeek == ThisWeek() ? lastCompletedStage : -1;
}

// With nothing completed this is stage 0; after the last stage it stays there.
int UserWatersPathData::GetNextStage() const { return std::min(GetLastCompletedStage() + 1, kLastStage); }

void UserWatersPathData::Fields(JsonFields& f) {
    f("guided", guided);
    SavedIndex(f, "lastCompletedStage", lastCompletedStage, -1, kLastStage);
    f("lastCompletedStageWeek", lastCompletedStageWeek);
}

void UserBunnyRaceData::Fields(JsonFields& f) {
    f("lastClaimDate", lastClaimDate);
    f("guided", guided);
}

void UserTournamentData::Fields(JsonFields& f) {
    f("myName", myName);
    f("myIcon", myIcon);
}

}  // namespace kio
