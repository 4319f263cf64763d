/*
 * Counts seconds, boosters, continues and watched ads while a level is played, each in two places:
 * a variable for the current attempt and a stored total. The recording functions go through Count,
 * which raises the first and, where the game mode allows, the second. Init hooks OnSecond to a
 * one-second timer. The two reset functions are independent, so clearing one set leaves the other
 * as it was.
 */
#include "services/analytics/level_completion_tracker.h"

#include "core/storage/persistent_values.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "data/levels/level_selection.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "platform/storage/prefs.h"
#include "platform/text/enum_names.h"

namespace kio::AnalyticsLevelCompletionEventTracker {
namespace {

// These strings are the storage keys. With a changed key a total would start again from nothing,
// so the last one stays usedPlayOnWithRewarded although its variable ends in Total.
const PersistentInt timePassedTotal{"AnalyticsLevelCompletionEventTracker_timePassedTotal"};
const PersistentInt rewardedWatchedTotal{"rewardedWatchedTotal"};
const PersistentInt interstitialWatchedTotal{"interstitialWatchedTotal"};
const PersistentInt usedPlayOnWithCoinTotal{"usedPlayOnWithCoinTotal"};
const PersistentInt usedPlayOnWithRewardedTotal{"usedPlayOnWithRewarded"};

// The enumerator's name is part of the key, so renaming a booster cuts it off from its stored
// total.
PersistentInt TotalOf(Booster booster) { return {"boostersUsed_" + EnumName(booster)}; }
PersistentInt TotalOf(Prebooster prebooster) { return {"preboostersUsedTotal_" + EnumName(prebooster)}; }

bool IsNormal() { return LevelSelection::gameMode == GameMode::Normal; }
bool IsNormalOrBonus() { return IsNormal() || LevelSelection::gameMode == GameMode::Bonus; }

// With 2 uses in the attempt and 7 in total, a booster used in a bonus level gives 3 and 7, while
// in a normal level it gives 3 and 8.
void Count(int& perLevel, const PersistentInt& total, bool countsInTotal) {
    ++perLevel;
    if (countsInTotal) total.SetValue(total.Value() + 1);
}

}  // namespace

void Init() { Utils::AddListenerSingle(TimerManager::OneSecondStatic, kForever, OnSecond); }

void OnSecond() {
    // No second is counted while there is no game manager or while it blocks input.
    const auto& game = GameplayServices::gameManager;
    if (game && !game->preventInput()) Count(timePassedPerLevel, timePassedTotal, IsNormalOrBonus());
}

void AddBoosterUsed(Booster booster) { Count(boostersUsedPerLevel[booster], TotalOf(booster), IsNormal()); }

void AddPreboosterUsed(Prebooster prebooster) {
    Count(preboostersUsedPerLevel[prebooster], TotalOf(prebooster), IsNormal());
}

void AddUsedPlayOn(bool isWithRewarded) {
    if (isWithRewarded) {
        Count(usedPlayOnWithRewardPerLevel, usedPlayOnWithRewardedTotal, IsNormalOrBonus());
    } else {
        Count(usedPlayOnWithCoinPerLevel, usedPlayOnWithCoinTotal, IsNormalOrBonus());
    }
    Prefs::Save();
}

void AdWatched(bool isInterstitial) {
    if (isInterstitial) {
        Count(interstitialWatchedPerLevel, interstitialWatchedTotal, true);
    } else {
        Count(rewardedWatchedPerLevel, rewardedWatchedTotal, true);
    }
}

void ResetPerLevelData() {
    timePassedPerLevel = 0;
    rewardedWatchedPerLevel = interstitialWatchedPerLevel = 0;
    usedPlayOnWithCoinPerLevel = usedPlayOnWithRewardPerLevel = 0;
    // Entries stay in the map with a count of zero.
    for (auto& [booster, uses] : boostersUsedPerLevel) uses = 0;
    for (auto& [prebooster, uses] : preboostersUsedPerLevel) uses = 0;
}

void ResetTotalData() {
    // Copies are enough here, since a PersistentInt reaches its value through its key.
    for (const PersistentInt& total : {timePassedTotal, rewardedWatchedTotal, interstitialWatchedTotal,
                                       usedPlayOnWithCoinTotal, usedPlayOnWithRewardedTotal}) {
        total.SetValue(0);
    }
    for (const Booster booster : EnumValues<Booster>()) TotalOf(booster).SetValue(0);
    for (const Prebooster prebooster : EnumValues<Prebooster>()) TotalOf(prebooster).SetValue(0);
}

int GetTotalDuration() { return timePassedTotal.Value(); }
int GetBoosterUsedTotal(Booster booster) { return TotalOf(booster).Value(); }
int GetPreboosterUsedTotal(Prebooster prebooster) { return TotalOf(prebooster).Value(); }
int RewardedWatchedTotal() { return rewardedWatchedTotal.Value(); }
int InterstitialWatchedTotal() { return interstitialWatchedTotal.Value(); }
int UsedPlayOnWithCoinTotal() { return usedPlayOnWithCoinTotal.Value(); }
int UsedPlayOnWithRewardedTotal() { return usedPlayOnWithRewardedTotal.Value(); }

}  // namespace kio::AnalyticsLevelCompletionEventTracker
