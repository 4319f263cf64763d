/*
 * Opens the house ads, the question forms and the two consent popups by hand. OpenAd and Ask build
 * the view from a small description and open its popup; the banner needs no opening call.
 */
#include "app/catalogue/tables.h"
#include "services/consent/consent_popup.h"
#include "services/consent/custom_gdpr.h"
#include "services/house/house_ad.h"
#include "services/house/question_form.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using Question = StandInPresenter::Question;

void OpenAd(bool rewarded) {
    // Both kinds run with the same seconds and differ in `rewarded`. The callbacks do nothing, so
    // watching to the end grants nothing here.
    const StandInPresenter::Ad ad{.rewarded = rewarded, .seconds = 5, .onWatched = [] {}, .onClosed = [] {}};
    Instantiate(BuildHouseAd, SceneRoot(), ad)->popup->Open();
}

void Ask(Question question) {
    const auto form = Instantiate(BuildQuestionForm, SceneRoot(), question);
    // Set before the form opens, so an answer finds a handler; it drops the answer.
    form->onAnswer = [](bool) {};
    form->popup->Open();
}

}  // namespace

std::vector<CatalogueEntry> ServiceEntries() {
    return {
        {"RewardedAd", [] { OpenAd(true); }},
        {"InterstitialAd", [] { OpenAd(false); }},
        {"BannerAd", [] { Instantiate(BuildHouseBanner, SceneRoot()); }, CatalogueEntry::Needs::Level},
        {"ConsentForm", [] { Ask(Question::Consent); }},
        {"PrivacyOptionsForm", [] { Ask(Question::PrivacyOptions); }},
        {"NotificationPermission", [] { Ask(Question::NotificationPermission); }},
        {"ConsentPopup", [] { Instantiate(BuildConsentPopup, SceneRoot())->Open(); }},
        {"CustomGdpr", [] { Instantiate(BuildCustomGdpr, SceneRoot())->Open(); }},
    };
}

}  // namespace kio
