#pragma once

#include "home/daily_reward/daily_reward_visuals.h"

namespace kio {

/// The seven days of the login reward.
class DailyRewardPopup : public Component {
public:
    Ref<Popup> popup;
    std::vector<Ref<DailyRewardVisual>> rewardVisuals;
    Ref<DailyRewardBigVisual> rewardVisualBig;

    /// Only while `UserDailyRewardData::CanShow`. Completes when it has closed.
    Task<> OpenAsync();
    static DailyRewardVisual::State GetState(int day);
    void Close();
};

Ref<DailyRewardPopup> BuildDailyRewardPopup(Object& parent);

}  // namespace kio
