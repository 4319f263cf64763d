#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace kio {

class Object;

inline namespace jVx_Utils {

/// The game's log. Plain lines are dropped; warnings and errors go to the process's log and to the crash reporter.
/// Nothing here throws, and an empty message does nothing.
namespace JVXDebug {

/// What the crash reporter listens to.
inline Event<std::string> OnBreadcrumb;
inline Event<std::string> OnNonFatalError;

inline void Log(std::string_view /*message*/, const Ref<Object>& /*context*/ = {}) {}
inline void LogColored(std::string_view /*message*/, std::string_view /*color*/) {}
inline void LogWarningColored(std::string_view /*message*/, std::string_view /*color*/) {}
void LogFormat(const auto&... /*formatAndArguments*/) {}
void LogWarningFormat(const auto&... /*formatAndArguments*/) {}

/// A breadcrumb.
void LogWarning(std::string_view message, const Ref<Object>& context = {});
/// A breadcrumb and a non-fatal report.
void LogError(std::string_view message, bool logToCrashlytics = true);
/// A non-fatal report, "message|name of the context", and no breadcrumb.
void LogError(std::string_view message, const Ref<Object>& context, bool logToCrashlytics = true);

}  // namespace JVXDebug
}  // namespace jVx_Utils
}  // namespace kio
