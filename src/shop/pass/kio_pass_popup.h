#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class Home_KioPassPanel;
class JuicyButton;
class PlayerIconRenderer;
class Popup;
class Text;
class TextAnimator;

/// Offers the two passes side by side, each with the player dressed in its gold. Taking one ticks it off, closes, and
/// has the panel open what it unlocks.
class KioPassPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<TextAnimator> kioPassLabel;
    Ref<TextAnimator> premiumPassLabel;
    Ref<TextAnimator> playerNameFieldKio;
    Ref<TextAnimator> playerNameFieldPremium;
    Ref<PlayerIconRenderer> playerIconFieldKio;
    Ref<PlayerIconRenderer> playerIconFieldPremium;
    Ref<Text> timeField;
    Ref<Text> refillDecreaseField;
    Ref<JuicyButton> buyButtonKioPass;
    Ref<JuicyButton> buyButtonPremiumPass;
    Ref<Object> kioPassPriceText;
    Ref<Object> premiumPassPriceText;
    Ref<Object> kioPassTickIcon;
    Ref<Object> premiumPassTickIcon;
    Prefab<> kioPassTickFx;
    Prefab<> premiumPassTickFx;
    AudioClip openAudio;
    AudioClip activatePremiumAudio;
    TweenDataFloat priceHideTD;
    TweenDataFloat tickShowTD;
    float waitAfterPurchase = 1;

    /// The panel that opened it, which is told of a pass taken while it is still there.
    Ref<Home_KioPassPanel> kioPassPanel;

    void Open(Ref<Home_KioPassPanel> panel);
    Task<> GiveKioPassContent();
    Task<> GivePremiumPassContent();
    void Close();

    void Start() override;
    void OnEnable() override;

private:
    void UpdateTimeText();
    void BuyKioPass();
    void BuyPremiumPass();
    void OnProductPurchased(const std::string& identifier);
    Task<> GiveContent(Ref<Object> price, Prefab<> tickFx, Ref<Object> tick, int premiumType);
};

Ref<KioPassPopup> BuildKioPassPopup(Object& parent);

}  // namespace kio
