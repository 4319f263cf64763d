#include "ui/offers/coin_purchase.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "ui/popups/popup_manager.h"

namespace kio {

bool SpendCoinsOrOpenShop(int price, const Prefab<>& shopPanelPrefab) {
    if (User::cur().Gold() >= price) {
        User::cur().AddGold(-price);
        AudioManagerExtension::Play(LoadClip("rewards/spend"));
        return true;
    }
    if (shopPanelPrefab) {
        shopPanelPrefab.Instantiate();
    } else {
        AudioManagerExtension::Play(LoadClip("ui/denied"));
        Services::popupManager->ShowFloatingText(Strings::Get("not_enough_coins"));
    }
    return false;
}

}  // namespace kio
