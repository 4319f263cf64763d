#pragma once

#include <utility>
#include <vector>

#include "data/rewards/boosters.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class Popup;
class PreboosterUnlockPopup;

/// Presents each prebooster that the player has reached and not yet claimed.
class UnlockedPreboostersManager : public Component, public IHomePopupOpener {
public:
    /// In the order in which they are shown.
    std::vector<std::pair<Prebooster, Prefab<PreboosterUnlockPopup>>> preboosterUnlockPopups;

    Task<> Open() override;
};

/// Tells a player who has completed every level that more will come: after a level, and once for each.
class AllLevelsCompletedManager : public Component, public IHomePopupOpener {
public:
    Prefab<Popup> crossPromoPopupPrefab;

    Task<> Open() override;
};

Ref<UnlockedPreboostersManager> BuildUnlockedPreboostersManager(Object& parent);
Ref<Popup> BuildAllLevelsCompletedPopup(Object& parent);
Ref<AllLevelsCompletedManager> BuildAllLevelsCompletedManager(Object& parent);

}  // namespace kio
