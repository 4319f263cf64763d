/*
 * Serves two tile events from one type: both aliases name TileCollectionRules, so a change to its
 * fields or checks affects both, and only the config entry differs.
 */
#include "data/rules/collection_rules.h"

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<PearlTileRules> pearlTileRules(RemoteConfigManager::pearl_tile_rules);
constinit Rule<GoldenTileRulesV2> goldenTileRulesV2(RemoteConfigManager::golden_tile_rules_v2);

void TileCollectionRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("unlockAfterLevel", unlockAfterLevel);
    f("rewards", rewards);
    f("targets", targets);
}

void TileCollectionRules::Validate() const {
    Require(!targets.empty(), "there are no targets");
    RequirePositive(targets);
    // Passing the target count ties the two lists together, since they are paired by index.
    RequireRewards(rewards, targets.size());
}

}  // namespace kio::Rules
