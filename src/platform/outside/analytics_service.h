#pragma once

#include <string_view>
#include <vector>

#include "engine/task/task.h"
#include "platform/json/json.h"
#include "platform/outside/outside_service.h"

namespace kio {

class AnalyticsService : public OutsideService<AnalyticsService> {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableDisabled, UnavailableOther };
    /// The value is a text, an integer or a real number.
    using Parameter = JsonMember;

    static std::unique_ptr<AnalyticsService> MakeStandIn();

    /// Completes, or fails, on the main thread.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// May be called before the service is ready.
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace kio
