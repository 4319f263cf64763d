#pragma once

#include <map>

#include "data/rewards/boosters.h"

/// Counts what a level took, for the reports of its win. The per-level counters count in every mode, and start afresh
/// with each attempt. The totals are stored, and add up everything since the last normal level was won.
namespace kio::AnalyticsLevelCompletionEventTracker {

/// Seconds in which the board could be played.
inline int timePassedPerLevel = 0;
inline std::map<Booster, int> boostersUsedPerLevel;
inline std::map<Prebooster, int> preboostersUsedPerLevel;
inline int rewardedWatchedPerLevel = 0;
inline int interstitialWatchedPerLevel = 0;
inline int usedPlayOnWithCoinPerLevel = 0;
inline int usedPlayOnWithRewardPerLevel = 0;

/// Starts counting seconds.
void Init();
void OnSecond();

/// The totals count these two in normal levels only.
void AddBoosterUsed(Booster booster);
void AddPreboosterUsed(Prebooster prebooster);
/// The totals count continues, like seconds, in normal and bonus levels.
void AddUsedPlayOn(bool isWithRewarded);
void AdWatched(bool isInterstitial);

void ResetPerLevelData();
void ResetTotalData();

inline int GetPerLevelDuration() { return timePassedPerLevel; }
inline int GetBoosterUsedPerLevel(Booster booster) { return boostersUsedPerLevel[booster]; }
inline int GetPreboosterUsedPerLevel(Prebooster prebooster) { return preboostersUsedPerLevel[prebooster]; }

int GetTotalDuration();
int GetBoosterUsedTotal(Booster booster);
int GetPreboosterUsedTotal(Prebooster prebooster);
int RewardedWatchedTotal();
int InterstitialWatchedTotal();
int UsedPlayOnWithCoinTotal();
int UsedPlayOnWithRewardedTotal();

}  // namespace kio::AnalyticsLevelCompletionEventTracker
