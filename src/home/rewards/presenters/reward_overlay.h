#pragma once

#include "core/designer/template_tables.h"
#include "core/input/back_button_manager.h"
#include "engine/engine.h"
#include "home/rewards/reward_delivery.h"

namespace kio {

class ButtonBase;
class Canvas;

/// A screen above every earlier popup that shows credited rewards until a tap or the back key.
class RewardOverlay : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    Ref<ButtonBase> button;
    const PearlTileRewardReferences* rewardReferences = nullptr;

    bool canClose() const { return canClose_; }
    /// Nothing before the rewards are all there, and nothing a second time.
    Task<> Close();

    void OnBackButtonPressed() override { Close(); }

protected:
    /// Takes the front and the back key. The task ends with `Close`.
    Task<> ComeUp();
    void AllowClosing() { canClose_ = true; }
    /// Takes the screen away, ending with `ReleaseIcons`.
    virtual Task<> Dismiss() = 0;
    /// Destroys the screen, and turns its icons into their rewards one after another.
    Task<> ReleaseIcons(float delayBetween);

    std::vector<Ref<ChestRewardVisual>> icons_;

private:
    Promise<> promise_;
    bool canClose_ = false;
};

}  // namespace kio
