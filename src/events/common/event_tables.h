// Helpers for filling an event's table from its back-end client.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cloud/events/event_service.h"
#include "events/common/event_entry.h"

namespace kio {

constexpr EventPhase PhaseOf(ScoreEventState state) {
    switch (state) {
        case ScoreEventState::Disabled: return EventPhase::Off;
        case ScoreEventState::NoInternet: return EventPhase::Offline;
        case ScoreEventState::CanJoin: return EventPhase::Join;
        case ScoreEventState::CanSetScore: return EventPhase::Running;
        case ScoreEventState::CanClaim: return EventPhase::Claim;
    }
    return EventPhase::Off;
}

constexpr EventPhase PhaseOf(RaceState state) {
    switch (state) {
        case RaceState::Disabled: return EventPhase::Off;
        case RaceState::NoInternet: return EventPhase::Offline;
        case RaceState::CanJoin: return EventPhase::Join;
        case RaceState::Active: return EventPhase::Running;
        case RaceState::CanComplete: return EventPhase::Claim;
    }
    return EventPhase::Off;
}

/// The group's end; none without a group.
template <class Record>
std::optional<DateTime> EndOf(const std::shared_ptr<Record>& record) {
    return record ? std::optional(record->endDate) : std::nullopt;
}

/// The id of the player's group, once the server has answered in this run; empty without a group.
template <class Service, class Record, class Group>
std::optional<std::string> RoomOf(const std::shared_ptr<Record>& record, std::string Group::* id) {
    if (!Service::isFetched()) return std::nullopt;
    return record ? (*record).*id : std::string();
}

/// By score, and among equal scores in the server's order. Only the own row shows what this device knows, and it is
/// looked up once: asking every row whether it is the player's would cost a long group dearly.
template <class Record>
Standings StandingsOf(const std::shared_ptr<Record>& record) {
    if (!record) return {};
    const auto* me = record->Me();
    std::vector<RankedPlayer> players;
    players.reserve(record->users.size());
    for (const auto& user : record->users) {
        if (&user == me) {
            players.push_back({user.Name(), user.Icon(), user.PremiumType(), user.Score(), true});
        } else {
            players.push_back({user.name, user.icon, user.premiumType, user.score, false});
        }
    }
    return RankByScore(std::move(players));
}

/// Coins by place.
inline std::vector<Reward> PrizeOf(const std::vector<int>& coins, int place) {
    if (place < 0 || place >= std::ssize(coins) || coins[static_cast<std::size_t>(place)] <= 0) return {};
    return {Reward{RewardType::coin, coins[static_cast<std::size_t>(place)]}};
}

/// A list of rewards by place.
inline std::vector<Reward> PrizeOf(const std::vector<std::vector<Reward>>& lists, int place) {
    if (place < 0 || place >= std::ssize(lists)) return {};
    return lists[static_cast<std::size_t>(place)];
}

}  // namespace kio
