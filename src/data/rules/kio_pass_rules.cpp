#include "data/rules/kio_pass_rules.h"

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<KioPassRules> kioPassRules(RemoteConfigManager::kio_pass_rules);

void KioPassRules::KioPassGrandPrizeContent::Fields(JsonFields& f) {
    f("coin", coin);
    f("discard", discard);
    f("undo", undo);
    f("shuffle", shuffle);
}

void KioPassRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtLevel", showFirstAtLevel);
    f("badgeRequired", badgeRequired);
    f("rewardsFree", rewardsFree);
    f("rewardsPremium", rewardsPremium);
    f("grandPrizeContent", grandPrizeContent);
}

void KioPassRules::Validate() const {
    Require(badgeRequired.size() > 1, "a season needs stages");
    // A season starts with its first stage reached, so the first entry is never asked for.
    RequirePositive(std::span(badgeRequired).subspan(1));
    RequireRewards(rewardsFree, badgeRequired.size());
    RequireRewards(rewardsPremium, badgeRequired.size());
}

}  // namespace kio::Rules
