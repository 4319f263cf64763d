#pragma once

#include <map>

#include "data/rewards/boosters.h"
#include "data/user/timers/safe_infinite_value.h"
#include "engine/base/event.h"

namespace kio {

class JsonFields;

struct UserPreboosterData {
    UserPreboosterData();

    /// The popup's ad gift is not offered again at or below this level.
    int lastPreboosterRewardedWatchLevel = -1;
    std::map<Prebooster, SafeInfiniteValue> infinitePreboosters;
    /// The choice for the next level. Not saved.
    std::map<Prebooster, bool> selectedPreboosters;
    std::map<Prebooster, bool> unlockRewardReceived;
    std::map<Prebooster, int> preboostersOwned;
    Event<> OnPreboostersChanged;

    int GetPreBoosterAmount(Prebooster booster) const;
    /// Raises `OnPreboostersChanged`.
    void SetPreBoosterAmount(Prebooster booster, int value);
    /// These two raise nothing, and do not stop at 0.
    void AddPreBoosterAmount(Prebooster booster, int value);
    void RemovePreBoosterAmount(Prebooster booster, int value);

    void Fields(JsonFields& f);
};

}  // namespace kio
