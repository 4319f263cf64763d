// The two openers that show what the last levels earned arriving on the home screen.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

/// Flies the recorded rewards to their panels.
class Home_RewardManager : public Component, public IHomePopupOpener {
public:
    Task<> Open() override;
};

/// Knows the points that one feature has gained, and flies them into that feature's home button.
class HomeButtonRewardCalculatorBase : public Component {
public:
    /// Once, as the home scene starts and before any opener runs.
    virtual void Prepare() = 0;
    virtual bool ShouldPlay() = 0;
    /// Also uses up what it shows.
    virtual Task<> Play() = 0;
    /// Settles what was to be shown without showing it. Called when the scene is left, whether or not it played.
    virtual void ResetData() = 0;

    void OnDestroy() override { ResetData(); }
};

/// Plays the calculators that have something to show, one shortly after the other.
class HomeButtonsContentGiverManager : public Component, public IHomePopupOpener {
public:
    /// In the order they play.
    std::vector<Ref<HomeButtonRewardCalculatorBase>> homeButtonFxPlayers;

    Task<> Open() override;

    void Start() override { PrepareOnce(); }

private:
    void PrepareOnce();

    bool prepared_ = false;
};

}  // namespace kio
