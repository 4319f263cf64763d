#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/levels/level_kinds.h"
#include "data/user/timers/safe_infinite_value.h"
#include "engine/base/event.h"

namespace kio {

class JsonFields;

/// Challenge levels stand at fixed places of the path, and each is offered once.
class UserChallengeLevelData {
public:
    /// Raised by one each time a challenge level starts or is skipped.
    int challengeLevelIndex = 1;
    Event<> OnLastLevelPlayedChallengeChanged;

    /// The path level last entered, or skipped, as a challenge. It then plays as its ordinary kind.
    int LastLevelPlayedChallenge() const { return lastLevelPlayedChallenge_; }
    void SetLastLevelPlayedChallenge(int level);

    static bool IsChallengeLevelOrder(int level);
    /// Of the player's level by default.
    bool IsChallengeLevel(std::optional<int> level = {}) const;
    /// The number of the challenge level's file.
    static int GetChallengeLevelId(int challengeLevelIndex);

    void Fields(JsonFields& f);

private:
    int lastLevelPlayedChallenge_ = 0;
};

struct UserBonusLevelData {
    int playedBonusLevelCount = 0;

    static int GetBonusBgIndex(int playedBonusLevelCount);
    /// That background's remote asset key.
    static std::string GetBonusBgName(int playedBonusLevelCount);

    void Fields(JsonFields& f);
};

struct UserRewardMultiplierData {
    /// The period of doubled rewards.
    SafeInfiniteValue value;
    static inline const std::map<LevelType, int> rewardMultipliers = {
        {LevelType::Normal, 1},    {LevelType::Bonus, 1},     {LevelType::Hard, 2},
        {LevelType::SuperHard, 3}, {LevelType::Challenge, 5},
    };
    /// Set when a level starts during doubled rewards; the home screen clears it once its reward effects have played.
    static inline bool wasDoubleRewardsEnabled = false;

    /// What a win pays, as a factor. Of the player's level by default.
    static int GetMultiplier(bool isDoubleRewardsActive, std::optional<int> levelNo = {});
    static int GetMultiplier(bool isDoubleRewardsActive, LevelType levelType);

    void Fields(JsonFields& f);
};

}  // namespace kio
