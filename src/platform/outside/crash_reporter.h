#pragma once

#include <string_view>

#include "platform/outside/outside_service.h"

namespace kio {

class CrashReporter : public OutsideService<CrashReporter> {
public:
    static std::unique_ptr<CrashReporter> MakeStandIn();

    /// A breadcrumb: a line that goes with any later report.
    virtual void Log(std::string_view line) = 0;
    /// A report of something the game survived.
    virtual void LogException(std::string_view description) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace kio
