/*
 * Keeps an end time and a remaining-seconds counter for each booster's unlimited period.
 * UnlimitedPeriod works on the pair together, and listeners are told when time is added or a
 * period ends.
 */
#include "data/user/boosters/infinite_booster_data.h"

#include "data/user/timers/unlimited_period.h"
#include "platform/json/json_fields.h"

namespace kio {

UserInfiniteBoosterData::UserInfiniteBoosterData() {
    for (const Booster booster : EnumValues<Booster>()) {
        infiniteBoostersUntil[booster] = UnlimitedPeriod::IdleEnd();
        infiniteBoostersLastValues[booster] = 0;
    }
}

// Indexing inserts a missing booster, which is why this cannot be const.
TimeSpan UserInfiniteBoosterData::GetInfiniteBoosterDuration(Booster booster) {
    return UnlimitedPeriod::TimeLeft(infiniteBoostersUntil[booster], infiniteBoostersLastValues[booster]);
}

bool UserInfiniteBoosterData::HasAnyInfiniteBoosters() {
    return HasInfiniteBooster(Booster::discard) || HasInfiniteBooster(Booster::undo) ||
           HasInfiniteBooster(Booster::shuffle);
}

void UserInfiniteBoosterData::AddInfiniteBoosterDuration(Booster booster, int seconds) {
    UnlimitedPeriod::Extend(infiniteBoostersUntil[booster], infiniteBoostersLastValues[booster], seconds);
    OnInfiniteBoostersChanged();
}

void UserInfiniteBoosterData::DecreaseInfiniteBoosterDurationsOneSecond() {
    bool anyEnded = false;
    for (auto& [booster, counter] : infiniteBoostersLastValues)
        anyEnded |= UnlimitedPeriod::CountDown(infiniteBoostersUntil[booster], counter);
    if (anyEnded) OnInfiniteBoostersChanged();
}

void UserInfiniteBoosterData::Fields(JsonFields& f) {
    f("infiniteBoostersUntil", infiniteBoostersUntil);
    f.Replace("infiniteBoostersLastValues", infiniteBoostersLastValues);
}

}  // namespace kio
