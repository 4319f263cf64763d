/*
 * Keeps a player's prebooster record: how many of each kind are owned, which are picked, and which
 * rewards were taken. The constructor gives each kind an entry. Owned counts then pass through the
 * amount methods, and code that adds or removes must raise the change event itself if listeners
 * should hear of it.
 */
#include "data/user/boosters/prebooster_data.h"

#include "engine/math/saturate.h"
#include "platform/json/json_fields.h"

namespace kio {

UserPreboosterData::UserPreboosterData() {
    for (const Prebooster booster : EnumValues<Prebooster>()) {
        infinitePreboosters.try_emplace(booster);
        selectedPreboosters[booster] = false;
        unlockRewardReceived[booster] = false;
        preboostersOwned[booster] = 0;
    }
}

int UserPreboosterData::GetPreBoosterAmount(Prebooster booster) const {
    // The lookup is const, so a kind without an entry reads as 0 and is not inserted.
    return preboostersOwned.contains(booster) ? preboostersOwned.at(booster) : 0;
}

void UserPreboosterData::SetPreBoosterAmount(Prebooster booster, int value) {
    preboostersOwned[booster] = value;
    OnPreboostersChanged();
}

void UserPreboosterData::AddPreBoosterAmount(Prebooster booster, int value) {
    // Saturating keeps a sum beyond the int range at its limit, where plain addition would
    // overflow.
    preboostersOwned[booster] = SaturatingAdd(GetPreBoosterAmount(booster), value);
}

void UserPreboosterData::RemovePreBoosterAmount(Prebooster booster, int value) {
    preboostersOwned[booster] = SaturatingSubtract(GetPreBoosterAmount(booster), value);
}

void UserPreboosterData::Fields(JsonFields& f) {
    f("lastPreboosterRewardedWatchLevel", lastPreboosterRewardedWatchLevel);
    f("infinitePreboosters", infinitePreboosters);
    f("unlockRewardReceived", unlockRewardReceived);
    f.Replace("preboostersOwned", preboostersOwned);
}

}  // namespace kio
