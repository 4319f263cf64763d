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
    if (previous) std::erase(modes, *previous);
    return modes.empty() && previous ? *previous : Utils::GetRandom(modes);
}

std::vector<Reward> DrawRewards(ChallengeType type, GameMode mode) {
    if (mode == GameMode::KioTreasures) return {{RewardType::coin, 15}, {RewardType::undo, 1}};
    return Utils::GetRandom(Rules::challengeRules->rewards.at(type));
}

}  // namespace

void UserArcadeData::SetTickets(int tickets) {
    tickets_ = std::min(tickets, Rules::challengeRules->maxTickets);
    OnTicketsChanged();
}

void UserArcadeData::AddTickets(int amount) { SetTickets(SaturatingAdd(tickets_, amount)); }

void UserArcadeData::RefreshChallenges() {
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

    // An offer with a mode that this version lacks is drawn again.
    const auto isUnknown = [](const auto& offer) { return !Utils::ContainsItem(EnumValues<GameMode>(), offer.second); };
    if (f.reading() && curChallenges && std::any_of(curChallenges->begin(), curChallenges->end(), isUnknown)) {
        curChallenges.reset();
        curRewards.reset();
    }
}

}  // namespace kio
