/*
 * Describes the golden and pearl tile events as two entries and moves won tiles up their ladders
 * of tiers. The shared functions reach the record and the rules through the entry's function
 * pointers, so one set of code serves both events. Home calls for a step, shows it and calls again
 * until none comes back; a single step completes one tier at most.
 */
#include "events/tiles/tile_events.h"

#include <algorithm>

#include "core/services/services.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "home/rewards/reward_manager.h"
#include "services/analytics/analytics_manager.h"

namespace kio {

int TileEventEntry::tierCount() const { return Utils::Count(rules().targets); }

bool TileEventEntry::allPaid() const { return progress().index >= tierCount(); }

int TileEventEntry::currentTarget() const {
    const auto& targets = rules().targets;
    if (targets.empty()) return 0;
    // The clamp keeps the index usable after the last tier: with 5 targets and index 5 it reads
    // targets[4]. The empty check above must come first, as std::clamp is undefined when its upper
    // bound is -1.
    return targets[static_cast<std::size_t>(std::clamp(progress().index, 0, tierCount() - 1))];
}

std::optional<Reward> TileEventEntry::shownReward() const {
    const auto& rewards = rules().rewards;
    if (rewards.empty()) return std::nullopt;
    // The list of rewards may be shorter than that of targets, so the index is capped by the
    // rewards' own count: with 3 rewards, tier index 4 shows rewards[2].
    const int index = allPaid() ? Utils::Count(rewards) - 1 : std::max(progress().index, 0);
    return rewards[static_cast<std::size_t>(std::min(index, Utils::Count(rewards) - 1))];
}

const TileEventEntry& GoldenTileEntry() {
    // Built once, on the first call. The lambdas look up the user and the rules whenever they are
    // called, so the entry keeps no reference to either. The explicit return type of progress
    // matters: callers change the record through it.
    static const TileEventEntry entry{
        .name = "GoldenTile",
        .titleKey = "golden_tile_title",
        .infoKey = "golden_tile_info",
        .tileIcon = "events/golden_tile",
        .rewardAnalyticsEvent = "c_GoldenTile_Reward",
        .listFromTop = true,
        .look = ButtonLook::Gold,
        .sparkle = Theme::kLightGold,
        .progress = []() -> TileCollectionProgress& { return User::cur().goldenTileV2Progress; },
        .rules = []() -> const Rules::TileCollectionRules& { return *Rules::goldenTileRulesV2; },
    };
    return entry;
}

const TileEventEntry& PearlTileEntry() {
    static const TileEventEntry entry{
        .name = "PearlTile",
        .titleKey = "pearl_tile_title",
        .infoKey = "pearl_tile_info",
        .tileIcon = "events/pearl",
        .rewardAnalyticsEvent = "c_PearlTile_Reward",
        .listFromTop = false,
        .look = ButtonLook::Blue,
        .sparkle = Color::Hex(0xBFE9FF),
        .progress = []() -> TileCollectionProgress& { return User::cur().pearlTileProgress; },
        .rules = []() -> const Rules::TileCollectionRules& { return *Rules::pearlTileRules; },
    };
    return entry;
}

std::optional<TileStep> MoveTilesOntoBar(const TileEventEntry& entry) {
    TileCollectionProgress& progress = entry.progress();
    const auto& rules = entry.rules();
    if (!progress.eventData.isActive() || progress.tilesToAdd <= 0 || progress.index < 0 ||
        progress.index >= entry.tierCount()) {
        return std::nullopt;
    }
    const int target = rules.targets[static_cast<std::size_t>(progress.index)];
    // For example, value 8 with 15 pending reaches 23. Against a target of 10 that pays the tier
    // and leaves 13 pending; if the next target is 20, the next call puts the bar at 13 and ends
    // with nothing pending.
    const int reached = SaturatingAdd(std::max(progress.value, 0), progress.tilesToAdd);
    if (reached < target) {
        progress.value = reached;
        progress.tilesToAdd = 0;
        return TileStep{.barTo = reached, .barMax = target};
    }

    const int tier = progress.index;
    progress.tilesToAdd = reached - target;
    progress.value = 0;
    progress.index = tier + 1;
    TileStep step{.barTo = target, .barMax = target, .paidTier = tier};
    // A tier without a reward is still passed: paidTier is set while paid stays empty.
    if (tier < Utils::Count(rules.rewards)) {
        step.paid = Services::rewardManager->Credit(rules.rewards[static_cast<std::size_t>(tier)]);
    }
    // Saving comes after both the index and the credit have changed, so one save holds the two
    // together.
    User::SaveUser(false);
    AnalyticsManager::LogFirebaseEventWithIntDimension(entry.rewardAnalyticsEvent, "tier", tier + 1);
    return step;
}

}  // namespace kio
