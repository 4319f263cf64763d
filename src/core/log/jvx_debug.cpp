#include "core/log/jvx_debug.h"

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace kio {
namespace {

void Report(const std::string& message) {
    Log::Error(message);
    JVXDebug::OnNonFatalError(message);
}

}  // namespace

void JVXDebug::LogWarning(std::string_view message, const Ref<Object>&) {
    if (message.empty()) return;
    kio::Log::Warning(message);
    OnBreadcrumb(std::string(message));
}

void JVXDebug::LogError(std::string_view message, bool logToCrashlytics) {
    if (message.empty() || !logToCrashlytics) return;
    OnBreadcrumb(std::string(message));
    Report(std::string(message));
}

void JVXDebug::LogError(std::string_view message, const Ref<Object>& context, bool logToCrashlytics) {
    if (message.empty() || !logToCrashlytics) return;
    Report(std::string(message) + "|" + (context ? context->name : ""));
}

}  // namespace kio
