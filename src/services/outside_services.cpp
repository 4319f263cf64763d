#include "services/outside_services.h"

#include "core/log/jvx_debug.h"
#include "engine/base/log.h"
#include "platform/outside/crash_reporter.h"
#include "services/house/house_presenter.h"

namespace kio {

void ConnectOutsideServices() {
    const auto report = [](const std::string& error) { CrashReporter::Get().LogException(error); };
    JVXDebug::OnBreadcrumb.Add(kForever, [](const std::string& line) { CrashReporter::Get().Log(line); });
    JVXDebug::OnNonFatalError.Add(kForever, report);
    Log::SetExceptionListener(report);
    StandInPresenter::Install(std::make_unique<HousePresenter>());
}

}  // namespace kio
