// The two weekly tile events, golden tiles from Monday and pearls from Friday: one ladder of tiers that the tiles won
// in levels climb on the next visit home. They have no server; their progress lives in the player record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/collection_rules.h"
#include "data/user/events/tile_collection_progress.h"
#include "home/rewards/reward_delivery.h"
#include "ui/kit/theme.h"

namespace kio {

/// All that tells one tile event from the other. The shared bar, popups and home processing read it.
struct TileEventEntry {
    /// Names the objects: name + "ProgressBar", name + "InfoPopup", …
    std::string name;
    std::string titleKey;
    /// Takes the tiles that the current tier needs.
    std::string infoKey;
    /// The tile, on the bar and in flight: our own drawing in assets/art/events.
    std::string tileIcon;
    std::string rewardAnalyticsEvent;
    /// The first tier at the top of the tier list, rather than at the bottom with the later ones stacked above it.
    bool listFromTop = true;
    ButtonLook look = ButtonLook::Gold;
    /// Of the sparkles that the flying tiles leave behind.
    Color sparkle = Theme::kLightGold;
    TileCollectionProgress& (*progress)() = nullptr;
    const Rules::TileCollectionRules& (*rules)() = nullptr;

    int tierCount() const;
    /// The tiles that the current tier needs, or the last tier's once every tier is paid.
    int currentTarget() const;
    bool allPaid() const;
    /// The reward that the bar shows: the current tier's, or the last one once every tier is paid.
    std::optional<Reward> shownReward() const;
};

const TileEventEntry& GoldenTileEntry();
const TileEventEntry& PearlTileEntry();

/// One move of the pending tiles onto the bar: up to the current tier's target, or less when they do not reach it.
struct TileStep {
    /// Where the bar goes, and what it counts toward.
    int barTo = 0;
    int barMax = 0;
    /// Set when the step completed a tier. The reward is credited already and the record saved with the tier paid.
    std::optional<RewardDelivery> paid;
    int paidTier = -1;
};

/// The next move, or none when nothing is pending, every tier is paid or the event is not running. A tier reached is
/// paid in the same step in which the record moves past it: credited and saved before anything is shown, so that
/// quitting or a kill while the tier shows can neither lose it nor pay it again.
std::optional<TileStep> MoveTilesOntoBar(const TileEventEntry& entry);

}  // namespace kio
