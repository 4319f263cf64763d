#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/log/jvx_debug.h"

namespace kio {

/// Runs `step`. An error ends only that step, and is reported with `prefix` before its message.
template <class Step>
void ReportingErrors(std::string_view prefix, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        JVXDebug::LogError(std::string(prefix) + error.what());
    }
}

}  // namespace kio
