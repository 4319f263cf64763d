#pragma once

#include "data/rewards/chest_rewards.h"

namespace kio {

class JsonFields;

/// The two chests that won levels fill.
struct UserChestProgress {
    int levelChestCollected = 0;
    int journeyChestCollected = 0;
    int levelChestProgress = 0;
    int journeyChestProgress = 0;

    /// The wins that fill each chest at the player's present level.
    int levelChestProgressMax() const;
    int journeyChestProgressMax() const;

    /// A player's first chest is a fixed, richer one, unless `skipFirst`.
    LevelChestRewards GenerateLevelChestContent(bool skipFirst) const;
    /// The content that two draws from 0 to 1 stand for.
    static LevelChestRewards LevelChestContentFor(float goldDraw, float itemDraw);

    void Fields(JsonFields& f);
};

}  // namespace kio
