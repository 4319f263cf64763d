/*
 * Fetches the remote configuration, announces when that has ended, and turns the stored texts into
 * typed values. `Init` installs the defaults and starts the first fetch; later fetches share the
 * same fetch-and-activate step but raise a different event. A key call reads the current text each
 * time, so new values show up as soon as they are active. Text that cannot be converted falls back
 * to the shipped default, and then to an empty value of the type.
 */
#include "data/remote_config/remote_config_manager.h"

#include <fmt/core.h>

#include "core/log/jvx_debug.h"
#include "engine/task/promise.h"
#include "engine/task/wait.h"
#include "platform/json/json_fields.h"
#include "platform/remote/remote_config.h"

namespace kio::RemoteConfigManager {
namespace {

constexpr float kFetchSeconds = 5;
constexpr const char* kTimedOut = "Remote config fetch timedout";
// Logged after every outcome, time-outs and failed activations included, so it marks the end of a
// fetch and not its success.
constexpr const char* kFetchEnded = "Firebase remote config initialized";

enum class FetchResult { Activated, TimedOut, NotActivated };

// Races the fetch against the clock. The index from `WhenAny` follows the order of the list: 0
// means the fetch ended first, 1 that the five seconds ran out. After a time-out this call
// activates nothing, even if the fetch still finishes later.
Task<FetchResult> FetchAndActivate(std::optional<TimeSpan> cacheExpiration) {
    const int first = co_await WhenAny({RemoteConfig::Fetch(cacheExpiration), WaitRealTime(kNoHost, kFetchSeconds)});
    if (first != 0) co_return FetchResult::TimedOut;
    try {
        co_await RemoteConfig::Activate();
        co_return FetchResult::Activated;
    } catch (const std::exception& error) {
        // The error stops here and becomes a result, so the callers still run their remaining
        // steps, such as reporting the start-up as ended.
        JVXDebug::LogError(fmt::format("Remote config activation failed: {}", error.what()));
        co_return FetchResult::NotActivated;
    }
}

Task<> FetchAtStart(Action onCompleted) {
    if (co_await FetchAndActivate(std::nullopt) == FetchResult::TimedOut) JVXDebug::LogWarning(kTimedOut);
    JVXDebug::OnBreadcrumb(kFetchEnded);
    // Set before the event fires, so a listener that calls `DoOnInitialized` has its action run at
    // once instead of queued on an event that is already being raised. `onCompleted` comes last,
    // after the listeners.
    isInitialized = true;
    OnInitialized();
    if (onCompleted) onCompleted();
}

Task<> FetchAgain() {
    // A zero expiry makes any cached copy count as stale, whereas the start-up fetch passes none
    // and leaves the choice to the library.
    const FetchResult result = co_await FetchAndActivate(TimeSpan());
    // Listeners rebuild from the new values, so they are called only when activation succeeded.
    if (result == FetchResult::Activated) OnReFetched();
    if (result == FetchResult::TimedOut) JVXDebug::Log(kTimedOut);
    JVXDebug::OnBreadcrumb(kFetchEnded);
}

// Searches `keys` in order and answers the value at the same index, so the two lists must stay
// parallel. An unknown key gives an empty text.
std::string ShippedDefault(std::string_view key) {
    const auto& asset = FirebaseDefaultSO::Get();
    for (std::size_t i = 0; i < asset.keys.size(); ++i) {
        if (asset.keys[i] == key) return asset.values[i];
    }
    return {};
}

template <class Value>
std::optional<Value> Convert(const std::string& text) {
    // Switches may be written as 0 or 1 as well as true or false. Both digits are handled here,
    // before the JSON conversion sees them.
    if constexpr (std::is_same_v<Value, bool>) {
        if (text == "0" || text == "1") return text == "1";
    }
    return TryFromJson<Value>(text);
}

// Tries the current text, then the shipped default, then `Value{}`. If a switch holds "maybe" and
// its default is "1", the error is logged and the answer is true; were the default unusable too,
// it would be false.
template <class Value>
Value ReadAs(std::string_view key) {
    if (const auto value = Convert<Value>(TextKey{key}())) return *value;
    JVXDebug::LogError(fmt::format("The remote value of {} is unusable", key));
    return Convert<Value>(ShippedDefault(key)).value_or(Value{});
}

}  // namespace

template <>
std::string Key<std::string>::operator()() const {
    // The shipped default steps in only where the library finds no value. A value that is present
    // but unusable is returned as it is, since text is not checked here.
    auto value = RemoteConfig::Find(name);
    return value ? std::move(*value) : ShippedDefault(name);
}

template <>
bool Key<bool>::operator()() const {
    return ReadAs<bool>(name);
}

template <>
double Key<double>::operator()() const {
    return ReadAs<double>(name);
}

Task<bool> InitAsync(FirebaseDefaultSO firebaseDefaultSO) {
    const Promise<bool> completed(kForever);
    // The lambda holds its own copy of the promise, because this function returns before the fetch
    // ends. The result is true in every case and says nothing about whether the fetch worked.
    Init(firebaseDefaultSO, [completed] { completed.Resolve(true); });
    return completed.task();
}

void Init(const FirebaseDefaultSO& firebaseDefaultSO, Action onCompleted) {
    JVXDebug::OnBreadcrumb("Initializing Firebase remote config");
    // Defaults go in before the fetch starts. The asset is used only on this line, so the
    // reference need not outlive the call.
    RemoteConfig::SetDefaults(firebaseDefaultSO.GetDictionary());
    FetchAtStart(std::move(onCompleted));
}

void FetchRemoteConfig() { FetchAgain(); }

void DoOnInitialized(Action action) {
    // Either runs the action before returning or registers it for a single run, so callers must
    // cope with both timings.
    if (isInitialized) return action();
    OnInitialized.AddOnce(kForever, std::move(action));
}

Task<> GetFirebaseToken() { return RemoteConfig::RenewInstallationToken(); }

}  // namespace kio::RemoteConfigManager
