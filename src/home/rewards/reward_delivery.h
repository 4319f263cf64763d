#pragma once

#include <memory>
#include <vector>

#include "data/rewards/reward.h"

namespace kio {

/// A reward that is already in the player's record, and whose icon is still to land. Until then its amount floats:
/// the panels leave it out. Nothing that holds a delivery ever credits, so an icon can be lost but a reward cannot.
///
/// `RewardManager::Credit` makes one. Copies share it, and dropping the last copy lands it.
class RewardDelivery {
public:
    RewardDelivery() = default;

    /// What its icon shows.
    const Reward& reward() const { return reward_; }
    /// What was rolled for a chest; empty for any other kind.
    const std::vector<RewardDelivery>& content() const { return content_; }

    /// Lets the panels show the amount. Only the first call counts. A chest's content lands piece by piece.
    void Land() const;

    class FloatingShare;

private:
    friend class RewardManager;

    /// Makes one icon stand for both.
    void Absorb(const RewardDelivery& other);

    Reward reward_;
    std::vector<RewardDelivery> content_;
    std::vector<std::shared_ptr<FloatingShare>> shares_;
};

using RewardDeliveries = std::vector<RewardDelivery>;

}  // namespace kio
