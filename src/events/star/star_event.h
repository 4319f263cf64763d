// The star event: an endless bar of stars beside the win-streak ladder. Every chest of the ladder adds a star, and
// each time the stars reach the reward's target the reward is paid and the next one shows.
#pragma once

#include <optional>
#include <vector>

#include "data/rewards/reward.h"
#include "data/rules/general_rules.h"
#include "data/rules/streak_rules.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

/// One star, as it was added: what the bar showed before it, and what it paid. The star popup only shows it.
struct StarEventStep {
    int totalBefore = 0;
    /// Toward `reward`.
    int starsBefore = 0;
    Reward reward;
    int target = 0;
    /// Of `reward`, when this star reached the target.
    std::optional<RewardDelivery> paid;
    /// What the bar leads to after the star.
    Reward next;
    int nextTarget = 0;
};

namespace StarEvent {

/// The reward in the player's terms; the two kinds share their numbers.
Reward RewardOf(const Rules::StarEventRules::Reward& reward);

/// The star totals that are reported to the attribution service, in the order they are checked.
std::vector<AdjustEventData> Milestones();

/// Adds one star while the event can show, pays the reward that it completes and reports the milestones. Nothing
/// waits in between; the caller saves the player. The step is also kept for `TakeShownStep`.
std::optional<StarEventStep> AddStar();

/// The star that the last win added, once: the win panel shows it after the ladder's chest.
std::optional<StarEventStep> TakeShownStep();

}  // namespace StarEvent
}  // namespace kio
