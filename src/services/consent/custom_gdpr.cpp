/*
 * Runs the self-contained consent panel: Open writes the texts in the device's language and then
 * shows it, and the accept button hides it. The switch starts from the stored do-not-sell choice
 * and writes each change back through OrvelGdprManager.
 */
#include "services/consent/custom_gdpr.h"

#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "engine/text/text.h"
#include "platform/device/device.h"
#include "platform/json/json_fields.h"
#include "platform/text/enum_names.h"
#include "services/consent/orvel_gdpr_manager.h"
#include "services/consent/terms_and_privacy_text.h"
#include "ui/buttons/button_base.h"
#include "ui/widgets/toggle.h"

namespace kio {

void CustomGdpr::OnCreate() { acceptButton->onClick.Add(this, &CustomGdpr::Close); }

void CustomGdpr::Open() {
    LocalizeTexts();
    object().SetActive(true);
}

void CustomGdpr::Close() { object().SetActive(false); }

void CustomGdpr::LocalizeTexts() {
    constexpr const char* kFile = "consent/panel_texts.json";
    const Json table = FromJsonFile<Json>(Assets::ReadText(kFile), kFile);
    const std::string language = EnumName(Device::Language());
    const auto text = [&](const char* part) {
        // A language without an entry in the table falls back to Default as a whole, not text by
        // text.
        return table[table.Has(language) ? language : "Default"][part].AsString();
    };

    headerText->SetText(text("header"));
    acceptText->SetText(text("accept"));
    consentText->SetText(text("doNotSell"));
    descriptionText->SetText(text("before") + TermsLink(text("terms")) + text("between") +
                             PrivacyLink(text("privacy")) + text("after"));
}

void CustomGdprSwitchToggle::OnCreate() {
    const auto toggle = object().Get<Toggle>();
    toggle->onValueChanged.Add(this, &CustomGdprSwitchToggle::OnSwitch);
    handlePosition_ = knob->anchoredPosition();
    // Comes last, because a change here may call OnSwitch, which needs the listener and the knob's
    // off position.
    toggle->SetIsOn(OrvelGdprManager::IsDoNotSell());
}

void CustomGdprSwitchToggle::OnSwitch(bool isOn) {
    OrvelGdprManager::SetDoNotSell(isOn);
    backgroundImage->SetSprite(isOn ? onBackground : offBackground);
    // The off position is -42, so on mirrors it to 42.
    knob->SetAnchoredPosition(isOn ? -handlePosition_ : handlePosition_);
}

}  // namespace kio
