/*
 * Builds the one shared set of decoration rules from shipped JSON tables and the general rules
 * asset, on first access through DecorationRule. The two setters serve that build and can also
 * replace the rewards or the room order later.
 */
#include "data/rules/decoration_rules.h"

#include <algorithm>

#include "data/rules/rule_reader.h"
#include "engine/assets/assets.h"

namespace kio {
namespace {

// Gives the plain list a Validate, so that the reward check belongs to the type being parsed.
struct CompletionRewards : std::vector<Reward> {
    void Validate() const { Rules::RequireRewards(*this); }
};

template <class Table>
Table ReadTable(const char* file) {
    return FromJsonFile<Table>(Assets::ReadText(file), file);
}

}  // namespace

DecorationRules DecorationRules::Build(const GeneralRulesSO& asset) {
    DecorationRules rules;
    rules.decorationDependencies = ReadTable<decltype(rules.decorationDependencies)>("DecorationRules.json");
    rules.decorationCosts = ReadTable<decltype(rules.decorationCosts)>("DecorationCosts.json");
    rules.SetCompletionRewards(Rules::DefaultOf(RemoteConfigManager::decoration_completion_rewards));
    rules.decoration_animation_speed = asset.decoration_animation_speed;
    rules.supportedRooms = asset.supportedRooms;
    // Must follow the assignment of supportedRooms, which it filters by: against an empty list
    // every room would be dropped.
    rules.SetRoomOrder(asset.roomOrder);
    return rules;
}

void DecorationRules::SetCompletionRewards(std::string_view json) {
    // Parsing finishes before the assignment, so a throw leaves the old rewards in place.
    completionRewards = Rules::ParseRule<CompletionRewards>(json);
}

void DecorationRules::SetRoomOrder(const std::vector<int>& order) {
    roomOrder = order;
    // With rooms 1 and 3 supported, the order 3, 2, 1 becomes 3, 1.
    std::erase_if(roomOrder, [this](int room) { return std::ranges::count(supportedRooms, room) == 0; });
}

DecorationRules* Rules::DecorationRule::operator->() const {
    // Built once, on the first call, and never deleted, so that the pointer stays valid during
    // static destruction. If Build throws, the next call tries again.
    static auto* const rules = new auto(DecorationRules::Build(sources().generalRulesSO));
    return rules;
}

}  // namespace kio
