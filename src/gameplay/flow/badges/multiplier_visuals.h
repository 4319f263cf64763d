#pragma once

// The kinds of reward in the multiplier's box. Each shows while a win can earn it.

#include "ui/message_boxes/message_boxes.h"

namespace kio {

class RewardMultiplier_RewardVisualCoin : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override { return true; }
};

/// Lotus is never multiplied.
class RewardMultiplier_RewardVisualLotus : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override { return false; }
};

class RewardMultiplier_RewardVisualBadge : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override;
};

class RewardMultiplier_RewardVisualGOldenTile : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override;
};

class RewardMultiplier_RewardVisualPearlTile : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override;
};

class RewardMultiplier_RewardVisualDojoCupBelt : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override;
};

class RewardMultiplier_RewardVisualTeamFestivalBlossom : public RewardMultiplier_RewardVisualBase {
public:
    bool ShouldShow() const override;
};

/// The box with all of them.
Ref<RewardMultiplierInfoMessageBox> BuildMultiplierInfo(Object& parent);

}  // namespace kio
