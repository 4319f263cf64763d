// The stand-in for the consent service.
#include "platform/outside/consent_service.h"
#include "platform/standins/presenter.h"
#include "platform/standins/stand_in.h"
#include "platform/storage/prefs.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

/// 1 for yes and 0 for no; absent until the player has answered.
constexpr std::string_view kAnswerKey = "standin_consent";

// Two things decide the status: `required_`, which lives as long as this object, and the player's
// answer, which is kept in the preferences. An answer from an earlier run therefore counts again
// once Update has succeeded.
class LocalConsent final : public ConsentService {
public:
    void Update(const Request& request, ServiceCallback onUpdated) override {
        standIn_.Record("Update", {{"underAgeOfConsent", request.underAgeOfConsent},
                                   {"debugGeography", EnumName(request.debugGeography)}});
        standIn_.Answer([=, this] {
            const auto error = standIn_.Error("updateError");
            // After an error the earlier value stays. It is set before the callback is passed on,
            // so a callback that asks for the status sees the new one.
            if (!error) required_ = standIn_.Scripted("required").AsBool();
            StandIn::RunOnThread(std::bind(onUpdated, error));
        });
    }

    // A stored answer matters only while consent is required: with `required_` false the status is
    // NotRequired, whatever the player once said.
    Status status() const override {
        if (!required_) return Status::Unknown;
        if (!*required_) return Status::NotRequired;
        return Prefs::HasKey(kAnswerKey) ? Status::Obtained : Status::Required;
    }

    bool CanRequestAds() const override {
        // Obtained means answered, not agreed, hence the look at the stored number: after a no (0)
        // the status is Obtained, yet ads may not be requested. Where consent is not required this
        // is true while HasUserConsent is false.
        return status() == Status::NotRequired || (status() == Status::Obtained && Prefs::GetInt(kAnswerKey) == 1);
    }

    bool HasUserConsent() const override { return status() == Status::Obtained && Prefs::GetInt(kAnswerKey) == 1; }

    bool IsConsentFormAvailable() const override { return formLoaded_; }

    void LoadAndShowConsentFormIfRequired(ServiceCallback onDismissed) override {
        standIn_.Record("LoadAndShowConsentFormIfRequired");
        // This includes Unknown: before an update has succeeded no form appears, and the caller is
        // told of a dismissal without error.
        if (status() != Status::Required) return standIn_.AnswerFromThread(std::bind(onDismissed, std::nullopt));
        ShowForm(StandInPresenter::Question::Consent, onDismissed);
    }

    void LoadConsentForm(ServiceCallback onLoaded) override {
        standIn_.Record("LoadConsentForm");
        const auto error = standIn_.Error("formError");
        // A failed load also withdraws a form that was loaded earlier.
        formLoaded_ = !error;
        standIn_.AnswerFromThread(std::bind(onLoaded, error));
    }

    void ShowPrivacyOptionsForm(ServiceCallback onDismissed) override {
        standIn_.Record("ShowPrivacyOptionsForm");
        ShowForm(StandInPresenter::Question::PrivacyOptions, onDismissed);
    }

    void Reset() override {
        standIn_.Record("Reset");
        Prefs::DeleteKey(kAnswerKey);
        // The status is Unknown again until the next successful Update.
        required_.reset();
        formLoaded_ = false;
    }

private:
    // Asks the player and stores the answer. With a scripted error the question is not put, and
    // any earlier answer stands.
    void ShowForm(StandInPresenter::Question question, const ServiceCallback& onDismissed) {
        if (const auto error = standIn_.Error("formError")) {
            return standIn_.AnswerFromThread(std::bind(onDismissed, error));
        }
        formLoaded_ = true;
        StandInPresenter::Get().Ask(question, [=, this](bool yes) {
            // Stored before the dismissal is reported, so the callback already finds the status
            // Obtained.
            Prefs::SetInt(kAnswerKey, yes ? 1 : 0);
            Prefs::Save();
            standIn_.AnswerFromThread(std::bind(onDismissed, std::nullopt));
        });
    }

    StandIn standIn_{"consent"};
    /// None until an update has succeeded.
    std::optional<bool> required_;
    bool formLoaded_ = false;
};

}  // namespace

std::unique_ptr<ConsentService> ConsentService::MakeStandIn() { return std::make_unique<LocalConsent>(); }

}  // namespace kio
