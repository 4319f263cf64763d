#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kio {

/// A broken contract, such as using an empty handle. It ends the flow that met it, and is logged.
class CheckedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void Fail(std::string_view message);

inline void Check(bool holds, std::string_view message) {
    if (!holds) Fail(message);
}

/// The process's log: standard error, from any thread.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::exception_ptr error);

/// The errors since the last call (the latest few hundred), for tests and the driver.
std::vector<std::string> TakeErrors();

/// Hears every exception that ended a flow, for crash reports. Main thread only.
void SetExceptionListener(std::function<void(const std::string&)> listener);

}  // namespace Log

/// Runs `action` as a flow of its own: an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace kio
