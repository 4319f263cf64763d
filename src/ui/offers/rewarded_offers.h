#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/task/promise.h"

namespace kio {

class JuicyButton;
class Popup;
class Text;
class TextAutoResize;

/// Offers something for a rewarded ad: more time, another chance.
class TimeUpRewardedOfferPopup : public Component {
public:
    Ref<Popup> popup;
    Ref<TextAutoResize> textField;
    Ref<JuicyButton> watchButton;

    /// True when the ad was watched to its reward. A skipped ad ends the offer too.
    Task<bool> Open(std::string text);

    void Start() override;

private:
    void Watch();
    void CloseWith(bool watched);

    Promise<bool> promise_;
};

class MoreTicketsRewwardedOffer : public TimeUpRewardedOfferPopup {
public:
    Ref<Text> buttonTextField;

    Task<bool> Open(std::string text, std::string buttonText);
};

Ref<TimeUpRewardedOfferPopup> BuildTimeUpRewardedOfferPopup(Object& parent);
/// The same offer, for a full tray.
Ref<TimeUpRewardedOfferPopup> BuildOneMoreChanceOfferPopup(Object& parent);
Ref<MoreTicketsRewwardedOffer> BuildMoreTicketsRewwardedOffer(Object& parent);

}  // namespace kio
