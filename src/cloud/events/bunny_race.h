#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "cloud/events/event_service.h"

namespace kio::inline Pellucor::inline Cloud {

/// Coins by place.
struct BunnyRaceRules : PrizeRules<int> {
    static constexpr int MaxScore = 10;

    /// Read from "rejoin_after_minutes". No delay is applied: a player may race again at once.
    TimeSpan rejoinAfter;

    void Fields(JsonFields& f);
};

struct BunnyRaceUser : EventPlayer {
    int start_level = 0;
    int cur_level = 0;
    DateTime set_date;

    /// Levels won; the own row counts from the level on this device.
    int score() const;
    /// Levels won as the server knows them.
    int scoreOrig() const;
    void Fields(JsonFields& f);
};

struct BunnyRaceData : EventGroup<BunnyRaceUser> {
    /// The racers from first place to last.
    std::vector<const BunnyRaceUser*> Places() const;
};

/// A race over ten levels, from Monday to Thursday, which ends when three have finished.
class BunnyRace : public EventService<BunnyRaceConfig, BunnyRaceRules, BunnyRaceData, RaceState> {
public:
    static constexpr int MaxScore = BunnyRaceRules::MaxScore;
    static inline Event<>& OnCurBunnyRaceChanged = changed_;

    static State state();
    static std::shared_ptr<BunnyRaceData> curBunnyRace() { return current_; }
    static void SetCurBunnyRace(std::shared_ptr<BunnyRaceData> record) { Store(std::move(record)); }
    static bool isCurBunnyRaceFetched() { return isFetched(); }
    static const std::vector<int>& rewards() { return rules.rewards; }

    static bool isEventActive();
    static bool isBunnyRaceExists() { return current_ && current_->Me(); }
    static bool isBunnyRaceOver() { return isBunnyRaceExists() && !current_->isActive(); }
    static bool isMyScoreMax();
    static bool isEnoughUsersCompleted();
    static bool canPlayEnoughLevels();
    /// The server's time is unknown, or before the last claim.
    static bool isInCooldown();
    /// The race has ended, and the player did not finish among the first three.
    static bool ShouldCompleteWithNoRewards();

    /// Answers false without asking while the race is `Disabled`.
    static Task<bool> GetBunnyRace();
    static Task<bool> JoinBunnyRace();
    static Task<bool> SetCurLevel();
    static Task<bool> Claim();
};

}  // namespace kio::inline Pellucor::inline Cloud
