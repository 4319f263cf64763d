#pragma once

#include <string>
#include <vector>

#include "gameplay/modes/shared/staged_executor.h"

namespace kio {

class TimeUpRewardedOfferPopup;

/// A level that costs a life unless it is won, and that may run against a countdown.
class TimedExecutor : public StagedExecutor {
public:
    Prefab<TimeUpRewardedOfferPopup> timeUpRewardedPopupPrefab;

    int timeLeftSec() const { return timeLeftSec_; }
    bool isTimed() const { return isTimed_; }
    bool DoesLoseLife() const override { return true; }

protected:
    // With a bonus life, if the player has one.
    void TakeLife();
    void ReturnLife();

    void StartCountdown(int seconds);
    /// Once a second, while the player can act.
    virtual void OnSecondPlayed() { DecreaseTimer(); }
    void DecreaseTimer();
    virtual void OnTimeOut() = 0;
    /// The continue after a time-out.
    void GetMoreTime(int seconds);
    /// Halts play to offer the next of `offers`, in seconds, for an ad. True when play has gone on with them.
    Task<bool> OfferExtraTime(bool enabled, std::vector<int> offers, std::string analyticsEvent);

    void OnCreate() override;

private:
    bool usedBonusLife_ = false;
    bool isTimed_ = false;
    int timeLeftSec_ = 0;
    int rewardedWatchCount_ = 0;
};

}  // namespace kio
