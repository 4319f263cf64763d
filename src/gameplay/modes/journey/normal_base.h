#pragma once

#include "core/storage/persistent_values.h"
#include "gameplay/modes/shared/timed_executor.h"

namespace kio {

/// A numbered level of the journey. Its start takes all that a loss costs (the life, the streak, the place in the
/// staged race), so that leaving the game saves nothing, and only its win gives that back.
class GameModeExecutor_NormalBase : public TimedExecutor {
public:
    /// Starts since the last won level.
    static inline const PersistentInt totalRetriesSameLevel{"totalRetriesSameLevel"};

    Task<> StartLevel() override;
    void WinLevel() override;
    void LoseLevel() override;

    int GetPathOfSuccessLastValue() const override { return pathOfSuccessLastValue_; }
    bool DoesLoseWatersPath() const override { return wasWatersPathActive_; }

protected:
    int rewardMultiplier() const;

    virtual void BeforeLevelStart();
    virtual void InitTimer();
    /// The second stage loses faces as the retries mount.
    int GetUniqueTileCount(int stage) const override;
    void SetStageBar(int stage) override;
    Task<> BeforeNextStage() override { return ShowMidGameInterstitialPopup(); }
    void OnTimeOut() override;

    /// Answers the amount.
    virtual int GiveCoinReward();
    virtual void GiveKioPassReward();
    /// Comes after the save.
    virtual void GiveExtraRewardsWinLevel() {}
    virtual bool IsBonus() const { return false; }
    // What `GiveExtraRewardsWinLevel` pays.
    virtual int BonusGold() const { return 0; }
    virtual int BonusLotus() const = 0;

private:
    void SendStartEvents() const;
    Task<> ShowMidGameInterstitialPopup();
    void AdvancePathOfSuccess(GameWinPanelSettings& panel) const;
    void SendAdjustEvent() const;
    void TellRaces() const;

    int curLevel_ = -1;
    bool wasDoubleRewadsActive_ = false;
    bool wasWatersPathActive_ = false;
    int pathOfSuccessLastValue_ = 0;
    int pathOfSuccessLastClaimedCount_ = 0;
};

}  // namespace kio
