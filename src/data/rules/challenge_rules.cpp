/*
 * Ties the two rules of the challenges tab to their JSON keys and checks the challenge tables
 * against each other. Validate tests that the types are present before it looks into the lists, so
 * that a table that passes leaves a draw something to choose from for each type.
 */
#include "data/rules/challenge_rules.h"

#include "data/rules/rule_reader.h"

namespace kio::Rules {

constinit Rule<ChallengeRules> challengeRules(RemoteConfigManager::challenge_rules);
constinit Rule<ForwardToChallengesTabRules> forwardToChallengesTabRules(RemoteConfigManager::forward_to_challenges_tab);

void ChallengeRules::Fields(JsonFields& f) {
    f("unlocksAfterLevel", unlocksAfterLevel);
    f("ticketsRequired", ticketsRequired);
    f("maxTickets", maxTickets);
    f("ticketsPerRefresh", ticketsPerRefresh);
    f("rewardedTicketAmount", rewardedTicketAmount);
    f("rewards", rewards);
    f("challenges", challenges);
}

void ChallengeRules::Validate() const {
    RequireEveryKey(unlocksAfterLevel);
    RequireEveryKey(ticketsRequired);
    RequireEveryKey(rewards);
    RequireEveryKey(challenges);
    Require(maxTickets > 0, "no ticket can be held");
    // The outer list holds the alternatives for a type and each inner list is one set, so both
    // levels are checked.
    for (const auto& [type, sets] : rewards) {
        Require(!sets.empty(), "a challenge has no rewards");
        for (const auto& set : sets) RequireRewards(set);
    }
    for (const auto& [type, modes] : challenges) {
        // Each type that is drawn draws its rewards too.
        Require(rewards.contains(type), "a challenge has no rewards");
        Require(!modes.empty(), "a challenge has no modes");
        // The test is a plain range, so the arcade modes must stay declared together from KioRun
        // to KioFives.
        for (const GameMode mode : modes)
            Require(GameMode::KioRun <= mode && mode <= GameMode::KioFives, "a mode is not an arcade mode");
    }
}

void ForwardToChallengesTabRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("perLevel", perLevel);
}

}  // namespace kio::Rules
