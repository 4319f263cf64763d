/*
 * Reads the prices, lives, chests and preboosters of the economy from their config entries, and
 * works out what continuing a lost level costs. The checks on GameEconomy back that calculation,
 * which looks up a booster price without a fallback. The two prebooster versions share their basic
 * fields through inheritance.
 */
#include "data/rules/economy_rules.h"

#include <algorithm>
#include <limits>

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<GameEconomy> gameEconomy(RemoteConfigManager::game_economy);
constinit Rule<LevelChestRules> levelChestRules(RemoteConfigManager::level_chest_rules);
constinit Rule<PreboosterRules> preboosterRules(RemoteConfigManager::prebooster_rules);
constinit Rule<PreboosterRulesV2> preboosterRulesV2(RemoteConfigManager::prebooster_rules_v2);

int GameEconomy::PlayOnCost(int playOnUsed) const {
    // The price grows with the first two continues and then stays at double: a discard cost of 25
    // gives 25, then 37 (37.5 cut down), then 50 from there on.
    const double factor = playOnUsed == 0 ? 1 : playOnUsed == 1 ? 1.5 : 2;
    // The product is capped while still a double, because converting a value beyond the range of
    // int is undefined.
    return static_cast<int>(
        std::min<double>(boosterCosts.at(Booster::discard) * factor, std::numeric_limits<int>::max()));
}

void GameEconomy::Fields(JsonFields& f) {
    f("winRewardCoin", winRewardCoin);
    f("winRewardLotus", winRewardLotus);
    f("refillCost", refillCost);
    f("boosterCosts", boosterCosts);
    // The JSON keys fill the private members; other code has to ask the accessors, which account
    // for the season pass.
    f("minutesRequiredForNewLife", minutesRequiredForNewLife_);
    f("maxLifes", maxLifes_);
}

void GameEconomy::Validate() const {
    Require(minutesRequiredForNewLife_ > 0 && maxLifes_ > 0, "lives need an interval and a cap");
    // PlayOnCost uses at() on this map, which throws if the discard entry is absent.
    RequireEveryKey(boosterCosts);
    // Zero is accepted here and below, and makes the item free.
    Require(refillCost >= 0, "a price is negative");
    for (const auto& [booster, cost] : boosterCosts) Require(cost >= 0, "a price is negative");
}

void LevelChestRules::GoldReward::Fields(JsonFields& f) {
    f("chance", chance);
    f("amount", amount);
}

void LevelChestRules::BoosterReward::Fields(JsonFields& f) {
    f("chance", chance);
    f("amount", amount);
    f("booster", booster);
}

void LevelChestRules::Fields(JsonFields& f) {
    f("first_reward", first_reward);
    f("gold_rewards", gold_rewards);
    f("booster_rewards", booster_rewards);
}

void PreboosterRules::PreboosterRule::Fields(JsonFields& f) {
    f("unlocksAfterLevel", unlocksAfterLevel);
    f("price", price);
    f("amount", amount);
    f("unlockGiveAmount", unlockGiveAmount);
}

void PreboosterRules::Fields(JsonFields& f) { f("preboosters", preboosters); }

void PreboosterRulesV2::PreboosterRule::Fields(JsonFields& f) {
    // This Fields hides the inherited one, so the shared fields are read only through this
    // explicit call.
    PreboosterRules::PreboosterRule::Fields(f);
    f("priceBulk", priceBulk);
    f("amountBulk", amountBulk);
    f("saleText", saleText);
}

void PreboosterRulesV2::Fields(JsonFields& f) { f("preboosters", preboosters); }

void PreboosterRulesV2::Validate() const { RequireEveryKey(preboosters); }

}  // namespace kio::Rules
