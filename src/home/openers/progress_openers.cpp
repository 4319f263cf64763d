#include "home/openers/progress_openers.h"

#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"

namespace kio {

Task<> UnlockedPreboostersManager::Open() {
    for (const auto& [prebooster, popup] : preboosterUnlockPopups) {
        User& user = User::cur();
        const bool isReached = Rules::preboosterRulesV2->preboosters.at(prebooster).unlocksAfterLevel < user.level();
        if (isReached && !user.preboosterData.unlockRewardReceived[prebooster]) co_await popup.Instantiate()->Open();
    }
}

Ref<UnlockedPreboostersManager> BuildUnlockedPreboostersManager(Object& parent) {
    const auto manager = parent.AddChild("UnlockedPreboostersManager").Add<UnlockedPreboostersManager>();
    for (const Prebooster prebooster : {Prebooster::tornado, Prebooster::plusOne, Prebooster::yinYang}) {
        manager->preboosterUnlockPopups.emplace_back(
            prebooster, [prebooster](Object& scene) { return BuildPreboosterUnlockPopup(scene, prebooster); });
    }
    return manager;
}

}  // namespace kio
