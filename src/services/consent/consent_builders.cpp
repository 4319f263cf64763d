/*
 * Builds two consent panels and the button for the privacy settings. BuildTermsForm lays out the
 * part common to both panels, and each builder then adds its own switch behaviour and view
 * component. The popup takes its texts from the game's strings and changes its switch through a
 * skin; the self-contained panel leaves its texts to CustomGdpr and hands its switch the sprites
 * directly.
 */
#include "core/localization/strings.h"
#include "engine/assets/assets.h"
#include "services/consent/consent_popup.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/privacy_settings_button.h"
#include "services/consent/terms_and_privacy_text.h"
#include "ui/kit/kit.h"
#include "ui/sorters/sorter.h"
#include "ui/widgets/toggle.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr float kPanelHeight = 1240;
// Distance of the knob from the middle of its track: -42 is off, 42 is on.
constexpr float kKnobTravel = 42;

/// What the game's popup and the self-contained panel both show. The switch is off.
struct TermsForm {
    Ref<Text> description;
    Ref<Text> switchLabel;
    Ref<Image> track;
    Ref<Object> knob;
    Ref<JuicyButton> accept;
};

TermsForm BuildTermsForm(Object& body) {
    TermsForm form;
    kit::Glow(body, AtTop(170).Sized(520, 400));
    kit::Mascot(body, "wave", AtTop(165).Sized(320, 330));
    form.description = kit::Resized(kit::Label(body, "Description", TextStyle::Body, TopBand(280, 345, 20)), 42);
    // Both panels put links to the terms and the privacy policy in this text, so the script sits
    // in the shared part.
    form.description->object().Add<GdprTermsAndPrivacyTextScript>();

    Object& row = kit::Inset(body, "DoNotSell", TopBand(190, 645, 14));
    form.switchLabel = kit::Label(row, "Label", TextStyle::Small, Fill({36, 14, 240, 14}));
    form.switchLabel->SetAlignment(TextAlignment::Left);
    Object& holder = row.AddChild("Holder", AtRight(125));
    form.track = kit::Picture(holder, "Switch", "ui/toggle_off", Centered().Sized(184, 96));
    // A child of the track, so it is placed relative to the track's middle. CustomGdprSwitchToggle
    // reads this off position and mirrors it.
    form.knob = kit::Picture(form.track->object(), "Knob", "ui/toggle_knob", At(-kKnobTravel, 0).Sized(104))->object();

    form.accept = kit::Button(body, "AcceptButton", ButtonLook::Green, AtBottom(95).Sized(760, 170));
    kit::Resized(form.accept->textField, 56);
    return form;
}

}  // namespace

Ref<ConsentPopup> BuildConsentPopup(Object& parent) {
    // Not closable, since the task from Open completes only when accept is clicked.
    const auto dialog = kit::Dialog(
        parent, "ConsentPopup",
        {.titleKey = "privacy_title", .height = kPanelHeight, .ribbon = ButtonLook::Blue, .closable = false});
    const TermsForm form = BuildTermsForm(*dialog.body);
    Strings::SetTextViaKeyFormat(form.description, "consent_description", TermsLink(Strings::Get("consent_terms")),
                                 PrivacyLink(Strings::Get("consent_privacy")));
    Strings::SetTextViaKey(form.switchLabel, "consent_do_not_sell");
    Strings::SetTextViaKey(form.accept->textField, "consent_accept");

    Object& track = form.track->object();
    const auto toggle = track.Add<ConsentPopupDontSellToggle>();
    toggle->button = kit::MakeButton(track);
    toggle->skin = track.Add<UISkin>();
    // In both lists the on state comes first, as Refresh passes 0 for on and 1 for off. Swapping
    // just one list would show an on track with an off knob.
    toggle->skin->images = {{form.track, {LoadSprite("ui/toggle_on"), LoadSprite("ui/toggle_off")}}};
    toggle->skin->rectTransformPositions = {{form.knob, {{kKnobTravel, 0}, {-kKnobTravel, 0}}}};

    const auto view = dialog.root->Add<ConsentPopup>();
    view->popup = dialog.popup;
    view->acceptButton = form.accept;
    return view;
}

Ref<CustomGdpr> BuildCustomGdpr(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "CustomGdpr", {.height = kPanelHeight, .ribbon = ButtonLook::Blue, .closable = false});
    // It shows and hides by itself, without a popup's animations, above everything of the game's.
    dialog.root->Get<Canvas>()->sortingLayer = SortingLayer::System;
    const TermsForm form = BuildTermsForm(*dialog.body);

    Object& track = form.track->object();
    form.track->raycastTarget = true;
    // CustomGdprSwitchToggle looks for a Toggle on its own object, so this has to be there when
    // that component's OnCreate runs.
    track.Add<Toggle>();
    const auto toggle = track.Add<CustomGdprSwitchToggle>();
    toggle->knob = form.knob;
    toggle->backgroundImage = form.track;
    toggle->onBackground = LoadSprite("ui/toggle_on");
    toggle->offBackground = LoadSprite("ui/toggle_off");

    const auto view = dialog.root->Add<CustomGdpr>();
    // The dialog got no title key; CustomGdpr writes this header along with the other texts.
    view->headerText = dialog.title;
    view->descriptionText = form.description;
    view->acceptText = form.accept->textField;
    view->consentText = form.switchLabel;
    view->acceptButton = form.accept;
    return view;
}

Ref<PrivacySettingsButton> BuildPrivacySettingsButton(Object& column, Placement placement) {
    const auto view = column.Add<PrivacySettingsButton>();
    view->button = kit::Button(column, "PrivacyButton", ButtonLook::Blue, placement, "privacy_title");
    view->buttonGO = view->button->object();
    view->sorter = column.Get<Sorter>();
    // A new popup is built for each call, and its Popup is returned rather than the ConsentPopup
    // beside it.
    view->customGdprPopupPrefab = [](Object& parent) { return BuildConsentPopup(parent)->popup; };
    return view;
}

}  // namespace kio
