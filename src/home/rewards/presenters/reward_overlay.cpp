#include "home/rewards/presenters/reward_overlay.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/buttons/button_base.h"
#include "ui/popups/popup.h"

namespace kio {

Task<> RewardOverlay::ComeUp() {
    Popup::BringToFront(*canvas);
    Services::backButtonManager->Listen(this);
    button->onClick.Add(this, &RewardOverlay::Close);
    promise_ = Promise<>(this);
    return promise_.task();
}

Task<> RewardOverlay::Close() {
    if (!std::exchange(canClose_, false)) co_return;
    co_await Dismiss();
    promise_.Resolve();
}

Task<> RewardOverlay::ReleaseIcons(float delayBetween) {
    // The first icon looks for its panel in this very frame, and finds it only if the home screen has the focus.
    Services::backButtonManager->Unlisten(this);
    std::vector<Task<>> flights;
    for (const Ref<ChestRewardVisual>& icon : icons_) {
        Tweens::Kill(icon->object());
        icon->object().SetParent(Services::rewardManager->canvas->object());
        flights.push_back(icon->TurnIntoReward(delayBetween * static_cast<float>(flights.size())));
    }
    DestroyObject();
    return WhenAll(std::move(flights));
}

}  // namespace kio
