// The stand-ins for crash reports, analytics and attribution.
#include "engine/task/promise.h"
#include "platform/outside/analytics_service.h"
#include "platform/outside/attribution_service.h"
#include "platform/outside/crash_reporter.h"
#include "platform/standins/stand_in.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

class LocalCrashReporter final : public CrashReporter {
public:
    void Log(std::string_view line) override { standIn_.Record("Log", {{"line", line}}); }
    void LogException(std::string_view description) override {
        standIn_.Record("LogException", {{"description", description}});
    }
    // The device's identifier is all it takes to load its cloud save, so the values stay out of the journal.
    void SetUserId(std::string_view) override { standIn_.Record("SetUserId"); }
    // The value is left unnamed because it must not be recorded, for the reason given at
    // SetUserId; the key alone shows that the call was made.
    void SetCustomKey(std::string_view key, std::string_view) override {
        standIn_.Record("SetCustomKey", {{"key", key}});
    }

private:
    StandIn standIn_{"crash"};
};

class LocalAnalytics final : public AnalyticsService, public Tracked {
public:
    // Waits for the scripted answer, then fails or gives the status. As this is a coroutine, the
    // scripted error reaches whoever awaits the task, whereas the attribution service's Start
    // throws straight at its caller.
    Task<DependencyStatus> CheckAndFixDependencies() override {
        standIn_.Record("CheckAndFixDependencies");
        const Promise<> answered(kForever);
        // The callback holds a copy of the promise, and resolving that copy resumes the wait
        // below. A reference would tie the callback to this coroutine's frame.
        standIn_.Answer([answered] { answered.Resolve(); });
        co_await answered.task();
        standIn_.ThrowIfScripted("startError");
        // A status that is absent or not one of the enum's names counts as Available, so an empty
        // script describes a device where all is well.
        co_return ParseEnum<DependencyStatus>(standIn_.Scripted("status").AsString())
            .value_or(DependencyStatus::Available);
    }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        standIn_.Record("LogEvent", {{"name", name}, {"parameters", Json::Object(parameters)}});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        standIn_.Record("SetUserProperty", {{"name", name}, {"value", value}});
    }

private:
    StandIn standIn_{"analytics"};
};

// Answers every question from the script, read anew at each call, so it holds no attribution of
// its own. A change to the script shows in the next answer.
class LocalAttribution final : public AttributionService {
public:
    void Start(Config config) override {
        standIn_.Record("Start", {{"environment", EnumName(config.environment)},
                                  {"logLevel", EnumName(config.logLevel)},
                                  {"sendsInBackground", config.sendsInBackground},
                                  {"opensDeferredDeepLinks", config.opensDeferredDeepLinks},
                                  {"tracksPreinstall", config.tracksPreinstall},
                                  {"delaysFirstSession", config.delaysFirstSession}});
        // Comes before the callback is used, so a failed start reports no attribution.
        standIn_.ThrowIfScripted("startError");
        const auto attribution = Current();
        // With an unknown attribution Start stays silent, while GetAttribution does answer, with
        // none. A config without a callback is allowed, and the check keeps an empty function from
        // being called.
        if (attribution && config.onAttributionChanged) {
            standIn_.AnswerFromThread(std::bind(config.onAttributionChanged, attribution));
        }
    }

    void EndFirstSessionDelay() override { standIn_.Record("EndFirstSessionDelay"); }

    void GetAttribution(AttributionCallback onAnswer) override {
        standIn_.Record("GetAttribution");
        standIn_.AnswerFromThread(std::bind(onAnswer, Current()));
    }

    void GetDeviceId(IdCallback onAnswer) override { AnswerId("GetDeviceId", "deviceId", onAnswer); }
    void GetAdvertisingId(IdCallback onAnswer) override { AnswerId("GetAdvertisingId", "advertisingId", onAnswer); }

    void TrackEvent(const AttributionEvent& event) override {
        Json parameters = Json::Object();
        for (const auto& [name, value] : event.partnerParameters) parameters.Set(name, value);
        standIn_.Record("TrackEvent", {{"event", event.token}, {"partnerParameters", parameters}});
    }

private:
    // The setting "known" decides whether there is an attribution at all. If so, each member
    // missing from the script is filled in on its own: a script that gives just the network
    // "Search" still has the campaign "Garden Launch" and the tracker name "Organic".
    std::optional<Attribution> Current() const {
        if (!standIn_.Scripted("known").AsBool(true)) return std::nullopt;
        const Json given = standIn_.Scripted("attribution");
        // Refers into `given`, which is therefore kept as a local for as long as the cost is read.
        const Json& cost = given["costAmount"];
        // The cost has no default amount: a missing one, or one written as text, gives none, which
        // differs from a cost of 0.
        return Attribution{.network = given["network"].AsString("Organic"),
                           .campaign = given["campaign"].AsString("Garden Launch"),
                           .adgroup = given["adgroup"].AsString(),
                           .creative = given["creative"].AsString(),
                           .clickLabel = given["clickLabel"].AsString(),
                           .trackerName = given["trackerName"].AsString("Organic"),
                           .trackerToken = given["trackerToken"].AsString("local"),
                           .costType = given["costType"].AsString(),
                           .costCurrency = given["costCurrency"].AsString(),
                           .costAmount = cost.isNumber() ? std::optional(cost.AsDouble()) : std::nullopt};
    }

    // Serves both identifiers: `call` is the name in the journal, `member` the one in the script.
    // A scripted text wins; otherwise the generated identifier for that member is given, so the
    // device's and the advertising one are asked for under different names.
    void AnswerId(std::string_view call, std::string_view member, const IdCallback& onAnswer) const {
        standIn_.Record(call);
        standIn_.AnswerFromThread(std::bind(onAnswer, standIn_.Scripted(member).AsString(standIn_.Identifier(member))));
    }

    StandIn standIn_{"attribution"};
};

}  // namespace

std::unique_ptr<CrashReporter> CrashReporter::MakeStandIn() { return std::make_unique<LocalCrashReporter>(); }
std::unique_ptr<AnalyticsService> AnalyticsService::MakeStandIn() { return std::make_unique<LocalAnalytics>(); }
std::unique_ptr<AttributionService> AttributionService::MakeStandIn() { return std::make_unique<LocalAttribution>(); }

}  // namespace kio
