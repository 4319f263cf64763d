#pragma once

#include <vector>

#include "platform/outside/outside_service.h"

namespace kio {

/// Knows whether the player's region needs consent to ads, asks for it and remembers the answer. Its callbacks may
/// arrive on any thread.
class ConsentService : public OutsideService<ConsentService> {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class DebugGeography { Disabled, Eea, NotEea };

    struct Request {
        bool underAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    static std::unique_ptr<ConsentService> MakeStandIn();

    virtual void Update(const Request& request, ServiceCallback onUpdated) = 0;
    virtual Status status() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Whether the player said yes to personalised ads; false until they have answered.
    virtual bool HasUserConsent() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    /// Answers also when no form was needed.
    virtual void LoadAndShowConsentFormIfRequired(ServiceCallback onDismissed) = 0;
    virtual void LoadConsentForm(ServiceCallback onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(ServiceCallback onDismissed) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;
};

}  // namespace kio
