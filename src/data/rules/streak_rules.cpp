/*
 * Defines the records of the win-streak ladder and the star event, and picks the star reward due
 * after a number of claims. The ladder has no Validate, so any text that parses is accepted. The
 * star event has no `enabled` flag, so it is validated on each read, which RewardAfter depends on.
 */
#include "data/rules/streak_rules.h"

#include <algorithm>

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<PathOfSuccessRules> pathOfSuccessRules(RemoteConfigManager::path_of_success_rules);
constinit Rule<StarEventRules> starEventRules(RemoteConfigManager::star_event_rules);

void PathOfSuccessRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showAfterLevel", showAfterLevel);
    f("eventDurationHours", eventDurationHours);
    f("isEventDurationInfinite", isEventDurationInfinite);
    f("firstGoldReward", firstGoldReward);
    f("nextGoldReward", nextGoldReward);
}

void StarEventRules::Reward::Fields(JsonFields& f) {
    f("target", target);
    f("reward", reward);
    f("amount", amount);
}

// With 3 initial and 4 repeating rewards, claim count 2 gives the last initial one, 3 gives
// repeating index 3 (3 % 4), and 4 wraps to index 0. Negative counts are treated as 0.
const StarEventRules::Reward& StarEventRules::RewardAfter(int claimedCount) const {
    const auto count = static_cast<std::size_t>(std::max(claimedCount, 0));
    // The cycle runs on all claims, the initial ones included.
    return count < rewards_initial.size() ? rewards_initial[count]
                                          : rewards_repeating[count % rewards_repeating.size()];
}

void StarEventRules::Fields(JsonFields& f) {
    f("rewards_initial", rewards_initial);
    f("rewards_repeating", rewards_repeating);
    f("adjustEventSendAtStars_1", adjustEventSendAtStars_1);
    f("adjustEventSendAtStars_2", adjustEventSendAtStars_2);
    f("adjustEventSendAtStars_3", adjustEventSendAtStars_3);
    f("adjustEventSendAtStars_4", adjustEventSendAtStars_4);
    f("adjustEventSendAtStars_5", adjustEventSendAtStars_5);
    f("adjustEventSendAtStars_6", adjustEventSendAtStars_6);
    f("adjustEventSendAtStars_7", adjustEventSendAtStars_7);
    f("adjustEventSendAtStars_8", adjustEventSendAtStars_8);
    f("adjustEventSendAtStars_9", adjustEventSendAtStars_9);
}

void StarEventRules::Validate() const {
    // An empty list would make RewardAfter take a remainder by zero. The initial list may be
    // empty; the cycle then starts at once.
    Require(!rewards_repeating.empty(), "no rewards repeat");
    for (const auto* list : {&rewards_initial, &rewards_repeating}) {
        for (const Reward& entry : *list) {
            Require(entry.target > 0, "a reward needs no stars");
            RequireKnown(entry.reward);
        }
    }
}

}  // namespace kio::Rules
