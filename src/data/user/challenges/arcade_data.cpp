/*
 * Draws, saves and checks the day's arcade offer, and holds the ticket count. A refresh picks a
 * mode for each type in the rules, then rewards to match it, and sets the end at the next
 * midnight. Loading drops an offer that is not whole, and the expiry test then reports that a new
 * draw is due.
 */
#include "data/user/challenges/arcade_data.h"

#include <algorithm>
#include <utility>

#include "core/utils/collections.h"
#include "data/rules/challenge_rules.h"
#include "engine/math/saturate.h"
#include "platform/json/json_fields.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

GameMode DrawMode(std::vector<GameMode> modes, std::optional<GameMode> previous) {
    // The list is a copy, so the rules keep the erased mode. If the previous mode was the only
    // one, the list is now empty and that mode is used again.
    if (previous) std::erase(modes, *previous);
    return modes.empty() && previous ? *previous : Utils::GetRandom(modes);
}

std::vector<Reward> DrawRewards(ChallengeType type, GameMode mode) {
    // This mode has a fixed prize of 15 coins and one undo; the others draw one of the reward sets
    // listed for the type.
    if (mode == GameMode::KioTreasures) return {{RewardType::coin, 15}, {RewardType::undo, 1}};
    return Utils::GetRandom(Rules::challengeRules->rewards.at(type));
}

/// Whether a reward read from a save can be shown and paid: a kind this version knows, and no debt.
bool IsSound(const Reward& reward) {
    return Utils::ContainsItem(EnumValues<RewardType>(), reward.reward) && reward.value >= 0;
}

/// An offer read from a save is kept only when every card has an arcade mode and sound rewards to show.
bool IsWhole(const std::optional<std::map<ChallengeType, GameMode>>& modes,
             const std::optional<std::map<ChallengeType, std::vector<Reward>>>& rewards) {
    // Having no offer at all is a valid state, so leftover rewards do not matter here. Modes
    // without rewards are not.
    if (!modes) return true;
    if (!rewards) return false;
    return std::ranges::all_of(EnumValues<ChallengeType>(), [&](ChallengeType type) {
        const auto mode = modes->find(type);
        const auto set = rewards->find(type);
        // The range test relies on the arcade modes lying between these two in the enum's order.
        return mode != modes->end() && GameMode::KioRun <= mode->second && mode->second <= GameMode::KioFives &&
               set != rewards->end() && !set->second.empty() && std::ranges::all_of(set->second, IsSound);
    });
}

}  // namespace

void UserArcadeData::SetTickets(int tickets) {
    tickets_ = std::min(tickets, Rules::challengeRules->maxTickets);
    OnTicketsChanged();
}

// The sum saturates before the cap is applied, so a huge amount ends at the maximum and does not
// wrap to a negative count.
void UserArcadeData::AddTickets(int amount) { SetTickets(SaturatingAdd(tickets_, amount)); }

void UserArcadeData::RefreshChallenges() {
    // The old offer is moved out first, so a type that the rules have dropped disappears, while
    // the old modes can still steer the draw.
    const auto previous = std::exchange(curChallenges, std::map<ChallengeType, GameMode>());
    curRewards.emplace();
    for (const auto& [type, modes] : Rules::challengeRules->challenges) {
        const bool hadOne = previous && previous->contains(type);
        const GameMode mode = DrawMode(modes, hadOne ? std::optional(previous->at(type)) : std::nullopt);
        (*curChallenges)[type] = mode;
        (*curRewards)[type] = DrawRewards(type, mode);
    }
    endTime = Clock::Today().AddDays(1);
    OnChallengesChanged();
}

void UserArcadeData::Fields(JsonFields& f) {
    f("tickets", tickets_);
    f("endTime", endTime);
    // Saves have always carried this member, with nothing in it.
    Json unused = Json::Object();
    f("OnChallengesChanged", unused);
    f("curChallenges", curChallenges);
    f("curRewards", curRewards);
    f("unlockAnimShown", unlockAnimShown);

    if (f.reading() && !IsWhole(curChallenges, curRewards)) {
        curChallenges.reset();
        curRewards.reset();
    }
}

bool UserArcadeData::IsExpired(DateTime now) const {
    // At 15:00 on 10 May, the latest end accepted is 00:00 on 11 May.
    return !curChallenges || endTime < now || endTime > now.date().AddDays(1);
}

}  // namespace kio
