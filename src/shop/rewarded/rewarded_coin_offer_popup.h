#pragma once

#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "platform/time/date_time.h"

namespace kio {

class GoldPanel;
class JuicyButton;
class Popup;
class Text;

/// Coins for a rewarded ad, offered on leaving the shop. Its own coin panel takes the coins while it lives.
class Shop_RewardedCoinOfferPopup : public Component {
public:
    /// When it last opened in this run; the first close of the shop after start always offers it.
    static inline DateTime lastShownDate;

    Ref<JuicyButton> button;
    Ref<Text> buttonText;
    Ref<Popup> popup;
    Ref<GoldPanel> goldPanel;
    /// Where the coins start.
    Ref<Object> artwork;
    Action OnCloseAction;

    void Open(Action onClose);
    void WatchAd();

    void Start() override;
    void OnDestroy() override;

private:
    Task<> GiveGold();
};

Ref<Shop_RewardedCoinOfferPopup> BuildRewardedCoinOfferPopup(Object& parent);

}  // namespace kio
