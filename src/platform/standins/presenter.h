#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "platform/outside/outside_service.h"

namespace kio {

/// What the stand-ins put on the screen. The game installs one in its own look; until then nothing is shown, every ad
/// is watched to its end at once, and every question gets a yes. All on the main thread.
class StandInPresenter : public OutsideService<StandInPresenter> {
public:
    enum class Question { Consent, PrivacyOptions, NotificationPermission };

    struct Ad {
        bool rewarded = false;
        float seconds = 0;
        /// When the countdown has run out, before `onClosed`.
        Action onWatched;
        /// Exactly once.
        Action onClosed;
    };

    static std::unique_ptr<StandInPresenter> MakeStandIn();

    virtual void ShowAd(Ad ad) = 0;
    /// A banner is on screen while any network shows one.
    virtual void SetBannerShown(std::string_view network, bool shown) = 0;
    virtual void Ask(Question question, std::function<void(bool yes)> onAnswer) = 0;
};

}  // namespace kio
