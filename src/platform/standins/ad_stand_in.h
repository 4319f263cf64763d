#pragma once

#include "platform/outside/ad_services.h"
#include "platform/standins/stand_in.h"

namespace kio {

/// What the stand-ins of the two ad networks have in common.
class AdStandIn : public StandIn {
public:
    using StandIn::StandIn;

    void RecordAd(std::string_view call, AdFormat format, const std::string& unit) const;
    /// Answers from another thread, unless the script says that the network never starts.
    void Start(Action onStarted) const;
    /// "No fill" when the script names the format or the unit, or all.
    ServiceError LoadError(AdFormat format, const std::string& unit) const;
    /// Shows a house ad, or plays it as the scripted viewer would. `onReward` is for a rewarded ad watched to its end.
    void Play(AdFormat format, Action onReward, Action onClosed) const;
};

}  // namespace kio
