#pragma once

#include "engine/object/component.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

/// A gift on the first visit with a newer version of the game.
class UpdateRewardManager : public Component, public IHomePopupOpener {
public:
    Task<> Open() override;
};

/// A gift after days away, by the server's clock.
class WelcomeBackGiftManager : public Component, public IHomePopupOpener {
public:
    Task<> Open() override;
};

}  // namespace kio
