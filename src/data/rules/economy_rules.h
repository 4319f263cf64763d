#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rewards/boosters.h"
#include "data/rewards/chest_rewards.h"
#include "data/rules/rule.h"

namespace kio::Rules {

class GameEconomy {
public:
    static constexpr int kPassMaxLifes = 8;
    static constexpr int kPremiumPassMinutesPerLife = 20;

    int winRewardCoin = 0;
    int winRewardLotus = 0;
    /// Coins for a full refill of lives.
    int refillCost = 0;
    /// Coins for one booster.
    std::map<Booster, int> boosterCosts;

    /// These two answer better terms for holders of the season pass.
    int MinutesRequiredForNewLife() const;
    int MaxLifes() const;
    /// Coins for continuing a lost level after that many earlier continues.
    int PlayOnCost(int playOnUsed) const;

    void Fields(JsonFields& f);
    void Validate() const;

private:
    int minutesRequiredForNewLife_ = 0;
    int maxLifes_ = 0;
};

/// Served, but not consulted: level chests draw from a table of the player record.
struct LevelChestRules {
    struct GoldReward {
        float chance = 0;
        int amount = 0;

        void Fields(JsonFields& f);
    };

    struct BoosterReward {
        float chance = 0;
        int amount = 0;
        RewardType booster = RewardType::coin;

        void Fields(JsonFields& f);
    };

    LevelChestRewards first_reward;
    std::vector<GoldReward> gold_rewards;
    std::vector<BoosterReward> booster_rewards;

    void Fields(JsonFields& f);
};

/// Served, but not consulted: `PreboosterRulesV2` is in use.
struct PreboosterRules {
    struct PreboosterRule {
        int unlocksAfterLevel = 0;
        int price = 0;
        int amount = 0;
        int unlockGiveAmount = 0;

        void Fields(JsonFields& f);
    };

    std::map<Prebooster, PreboosterRule> preboosters;

    void Fields(JsonFields& f);
};

struct PreboosterRulesV2 {
    struct PreboosterRule : PreboosterRules::PreboosterRule {
        int priceBulk = 0;
        int amountBulk = 0;
        /// Shown as it is on the larger purchase.
        std::string saleText;

        void Fields(JsonFields& f);
    };

    /// Holds all three.
    std::map<Prebooster, PreboosterRule> preboosters;

    void Fields(JsonFields& f);
    void Validate() const;
};

extern Rule<GameEconomy> gameEconomy;
extern Rule<LevelChestRules> levelChestRules;
extern Rule<PreboosterRules> preboosterRules;
extern Rule<PreboosterRulesV2> preboosterRulesV2;

}  // namespace kio::Rules
