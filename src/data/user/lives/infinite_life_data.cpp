/*
 * Keeps the player's period of unlimited life by handing its saved end and counter to the shared
 * `UnlimitedPeriod` functions.
 */
#include "data/user/lives/infinite_life_data.h"

#include "platform/json/json_fields.h"

namespace kio {

TimeSpan UserInfiniteLifeData::GetInfiniteLifeDuration() {
    // Asking also rewrites the counter to match the clock, so this is not a plain read.
    return UnlimitedPeriod::TimeLeft(infiniteBoostersUntil, infinityLifeLastValue);
}

void UserInfiniteLifeData::AddInfiniteLifeDuration(int seconds) {
    UnlimitedPeriod::Extend(infiniteBoostersUntil, infinityLifeLastValue, seconds);
}

void UserInfiniteLifeData::DecreaseInfiniteLifeDurationsOneSecond() {
    UnlimitedPeriod::CountDown(infiniteBoostersUntil, infinityLifeLastValue);
}

void UserInfiniteLifeData::Fields(JsonFields& f) {
    f("infiniteBoostersUntil", infiniteBoostersUntil);
    f("infinityLifeLastValue", infinityLifeLastValue);
}

}  // namespace kio
