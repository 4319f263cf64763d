/*
 * Writes messages to standard error and keeps the latest errors until TakeErrors collects them. An
 * exception caught by Guarded comes to Exception, which logs its text as an error and then tells
 * the listener. The state is an Immortal, so logging still works while static objects are
 * destroyed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/immortal.h"

namespace kio {
namespace {

constexpr std::size_t kErrorsKept = 256;

struct LogState {
    std::mutex mutex;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> exceptionListener;
    bool reporting = false;
};

void Write(const char* level, std::string_view message) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Fail(std::string_view message) { throw CheckedError(std::string(message)); }

void Log::Info(std::string_view message) { Write("info", message); }

void Log::Warning(std::string_view message) { Write("warning", message); }

void Log::Error(std::string_view message) {
    Write("error", message);
    auto& state = Immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    // The 257th error pushes out the oldest.
    if (state.errors.size() == kErrorsKept) state.errors.erase(state.errors.begin());
    state.errors.emplace_back(message);
}

void Log::Exception(std::exception_ptr error) {
    const std::string message = Describe(error);
    Error(message);

    auto& state = Immortal<LogState>();
    // Error has released the mutex by now, so the listener may log. If the listener throws,
    // Guarded comes back here, and the flag ends that second call once it has logged, instead of
    // calling the listener again.
    if (!state.exceptionListener || state.reporting) return;
    state.reporting = true;
    Guarded([&] { state.exceptionListener(message); });
    state.reporting = false;
}

std::vector<std::string> Log::TakeErrors() {
    auto& state = Immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.errors, {});
}

void Log::SetExceptionListener(std::function<void(const std::string&)> listener) {
    Immortal<LogState>().exceptionListener = std::move(listener);
}

}  // namespace kio
