#pragma once

#include <array>
#include <string>

#include "data/rules/shop_rules.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "home/menu/menu_manager.h"

namespace kio {

class JuicyButton;
class Popup;
class Text;
class TimedEventData;
class UISkin;

/// How the offer popups were last opened; it ends the names of their purchase events.
using OfferOpenType = Rules::Shop::OpenType;

/// What both timed offer popups share: the countdown that closes them when the offer ends, and the grant's sound.
class TimedOfferPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<Text> timerField;
    AudioClip openAudio;
    AudioClip giveRewardAudio;
    /// While set, the end of the offer does not close the popup: a grant is closing it.
    bool isPurchaseAnimPlaying = false;

    void Start() override;

protected:
    /// Opens with the countdown running.
    Task<> OpenWithCountdown();
    virtual TimedEventData& offerTimer() const = 0;
    bool CanShow() const;
    virtual void OnProductPurchased(const std::string& identifier) = 0;
    Task<> CloseAfterGrant();

private:
    void Tick();
    void StopTick();
};

/// The starter pack, for a day now and then until it is taken.
class Shop_StarterPackPopup : public TimedOfferPopup {
public:
    std::string productId;
    Ref<Object> removeAdsField;
    Ref<Text> offerValueText;
    Ref<JuicyButton> buyButton;

    static OfferOpenType& openType() { return Rules::Shop::starterPackOpenType; }

    Task<> OpenAsync(OfferOpenType type);

    void Start() override;

protected:
    TimedEventData& offerTimer() const override;
    void OnProductPurchased(const std::string& identifier) override;

private:
    void SetOfferValueText();
};

/// The three tiers of the Kio offer, each taken once. Skin 0 offers a tier, 1 shows it taken.
class Shop_KioOfferPopup : public TimedOfferPopup {
public:
    struct Tier {
        Ref<JuicyButton> buyButton;
        Ref<UISkin> skin;
        /// Only on the tiers that may remove ads.
        Ref<Object> removeAdsField;
    };

    std::array<Tier, 3> tiers;

    static OfferOpenType& openType() { return Rules::Shop::kioOfferOpenType; }

    Task<> OpenAsync(OfferOpenType type);

    void Start() override;

protected:
    TimedEventData& offerTimer() const override;
    void OnProductPurchased(const std::string& identifier) override;

private:
    static bool IsTaken(int tier);
    void ShowTier(int tier);
};

/// Offered after an interstitial: remove ads, with the sale's countdown while it runs.
class Shop_RemoveAdsPopup : public Component, public IRemoveAdsPopup {
public:
    Ref<Popup> popup;
    AudioClip openAudio;
    Ref<Text> timeField;
    Ref<Object> timePanel;

    Task<> OpenAsync() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
};

Ref<Shop_StarterPackPopup> BuildStarterPackPopup(Object& parent);
Ref<Shop_KioOfferPopup> BuildKioOfferPopup(Object& parent);
Ref<Shop_RemoveAdsPopup> BuildRemoveAdsPopup(Object& parent);

}  // namespace kio
