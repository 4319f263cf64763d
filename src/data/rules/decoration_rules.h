#pragma once

#include <string_view>
#include <vector>

#include "data/rewards/reward.h"

namespace kio {

struct GeneralRulesSO;

struct DecorationRules {
    /// By room identifier, then by item: the items that must be placed first.
    std::vector<std::vector<std::vector<int>>> decorationDependencies;
    /// By room identifier, then by item: its price in lotus. A row's length is that room's item count.
    std::vector<std::vector<int>> decorationCosts;
    std::vector<Reward> completionRewards;
    /// The supported rooms, in the order they are decorated.
    std::vector<int> roomOrder;
    float decoration_animation_speed = 1;
    std::vector<int> supportedRooms;

    /// From the asset and the shipped tables and rewards.
    static DecorationRules Build(const GeneralRulesSO& asset);
    /// Throws, and changes nothing, unless the text is a list of rewards.
    void SetCompletionRewards(std::string_view json);
    /// Keeps those of `order` that are supported.
    void SetRoomOrder(const std::vector<int>& order);
};

namespace Rules {

/// Reads like a `Rule`, `Rules::decorationRules->roomOrder`, and like one is never empty.
struct DecorationRule {
    DecorationRules* operator->() const;
    DecorationRules& operator*() const { return *operator->(); }
};

inline constexpr DecorationRule decorationRules;

}  // namespace Rules
}  // namespace kio
