/*
 * Layers three sets of values in one process-wide state: the defaults, the active answer and a
 * fetched answer that waits its turn. SetDefaults has to run first, as it replaces all three and
 * reads the cache back in. Fetch fills the waiting answer, Activate moves it into the active one
 * and writes the cache, and Find looks in the active values before the defaults. What Find returns
 * therefore stays the same after a fetch until Activate has run.
 */
#include "platform/remote/remote_config.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/task/wait.h"
#include "platform/codecs/codecs.h"
#include "platform/device/device.h"
#include "platform/json/json_fields.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"

namespace kio::RemoteConfig {
namespace {

constexpr std::string_view kServerFile = "remote_config.json";
constexpr std::string_view kCacheFile = "remote_config_cache.json";

using Values = std::map<std::string, std::string>;

// The time is saved with the values, so an answer can still count as fresh after a restart.
struct Answer {
    Values values;
    DateTime fetchedAt;

    void Fields(JsonFields& f) {
        f("values", values);
        f("fetchedAt", fetchedAt);
    }
};

struct Service {
    Values defaults;
    Answer active;
    std::optional<Answer> fetched;
};

Service& service() { return Immortal<Service>(); }

const Json& Setting(std::string_view name) { return Settings::Get("remote_config")[name]; }

Task<> RoundTrip() { return WaitRealTime(kNoHost, Setting("fetchSeconds").AsFloat()); }

std::optional<Values> AskServer() {
    const auto text = Files::Read(UserFolder::File(kServerFile));
    if (!text) return std::nullopt;
    const auto served = Json::TryParse(*text);
    if (!served || !served->isObject()) {
        Log::Warning(std::string(kServerFile) + " is not a JSON object");
        return std::nullopt;
    }
    Values values;
    // A text is taken without its quotes and anything else as its JSON, so "on" gives on and 5
    // gives the text 5.
    for (const auto& [key, value] : served->members()) values[key] = value.isString() ? value.AsString() : value.Dump();
    return values;
}

}  // namespace

void SetDefaults(Values defaults) {
    const std::string cache = Files::Read(UserFolder::File(kCacheFile)).value_or("");
    service() = {std::move(defaults), TryFromJsonText<Answer>(cache).value_or(Answer{}), std::nullopt};
}

Task<bool> Fetch(std::optional<TimeSpan> cacheExpiration) {
    const TimeSpan age = Clock::UtcNow() - service().active.fetchedAt;
    const TimeSpan freshFor = cacheExpiration.value_or(TimeSpan::FromSeconds(Setting("cacheSeconds").AsDouble()));
    // The lower bound is for a clock that was set back: fetched at 12:00 and asked at 11:00, the
    // age is minus one hour and counts as stale. A fetched answer that still waits has no part in
    // the age.
    if (TimeSpan() <= age && age < freshFor) co_return true;

    co_await RoundTrip();
    auto values = AskServer();
    if (!values) co_return false;
    service().fetched = Answer{std::move(*values), Clock::UtcNow()};
    co_return true;
}

Task<> Activate() {
    if (Setting("failActivation").AsBool()) throw std::runtime_error("the values could not be activated");
    if (!service().fetched) co_return;
    // The exchange empties `fetched`, so a second Activate without a new fetch returns above and
    // writes nothing.
    service().active = *std::exchange(service().fetched, std::nullopt);
    Files::Write(UserFolder::File(kCacheFile), ToJsonText(service().active));
}

std::optional<std::string> Find(std::string_view key) {
    for (const Values* values : {&service().active.values, &service().defaults}) {
        if (const auto found = values->find(std::string(key)); found != values->end()) return found->second;
    }
    return std::nullopt;
}

Task<std::string> RenewInstallationToken() {
    co_await RoundTrip();
    co_return HexEncode(Sha256(Device::Identifier() + ToJsonText(Clock::UtcNow())));
}

}  // namespace kio::RemoteConfig
