#pragma once

#include <utility>
#include <vector>

#include "data/rewards/boosters.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class PreboosterUnlockPopup;

/// Presents each prebooster that the player has reached and not yet claimed.
class UnlockedPreboostersManager : public Component, public IHomePopupOpener {
public:
    /// In the order in which they are shown.
    std::vector<std::pair<Prebooster, Prefab<PreboosterUnlockPopup>>> preboosterUnlockPopups;

    Task<> Open() override;
};

/// The levels repeat without end, so this never has anything to show.
class AllLevelsCompletedManager : public Component, public IHomePopupOpener {
public:
    Task<> Open() override { return {}; }
};

Ref<UnlockedPreboostersManager> BuildUnlockedPreboostersManager(Object& parent);

}  // namespace kio
