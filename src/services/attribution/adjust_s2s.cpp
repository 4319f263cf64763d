/*
 * Sends progress reports to a server from a queue in memory. Init runs in fixed steps: both device
 * identifiers, the user, an access token, then the wait for the stored campaign. Until it has
 * finished, LogProgress only appends; after that it also starts ProcessQueue when that is idle.
 * ProcessQueue is the one place that removes packets, and it signs in again whenever the token is
 * empty. Failed requests are repeated after a pause of two seconds, without a limit.
 */
#include "services/attribution/adjust_s2s.h"

#include <deque>
#include <memory>
#include <utility>

#include "cloud/config/cloud_config.h"
#include "cloud/transport/cloud_utils.h"
#include "core/log/jvx_debug.h"
#include "core/tasks/task_manager.h"
#include "engine/task/promise.h"
#include "engine/task/wait.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "services/attribution/adjust_manager.h"
#include "services/on_main_thread.h"

namespace kio::AdjustS2S {
namespace {

using Response = pCloudUtils::HTTPResponse;

constexpr int kTimeoutSeconds = 15;
constexpr float kRetrySeconds = 2;
constexpr const char* kAdjustAdIdKey = "adjustAdId";
constexpr const char* kAdVendorIdKey = "adVendorId";

// A key that was never set gives a default Json, not an empty text, so a report can show that the
// campaign was not known yet.
Json CampaignText(const char* key) { return Prefs::HasKey(key) ? Json(Prefs::GetString(key)) : Json(); }

class PacketData : public Tracked {
public:
    virtual ~PacketData() = default;
    /// One attempt. True when the server has accepted the packet.
    virtual Task<bool> Send() = 0;
};

class ProgressPacketData final : public PacketData {
public:
    struct ProgressData {
        int level = 0;
        LevelType levelType = LevelType::Type1;
        Platform platform = Platform::Android;
        // These defaults read the preferences when the object is created, which is at queueing. A
        // report queued before the attribution arrives keeps its empty values, even if it is sent
        // later.
        Json network = CampaignText(AdjustManager::kNetworkKey);
        Json campaign = CampaignText(AdjustManager::kCampaignKey);
        Json channel = CampaignText(AdjustManager::kChannelKey);

        std::string Body() const {
            // Enums go out as their positions: level 12 with Type2 on Android is sent as level 12,
            // levelType 1, platform 1. Reordering the enumerators would change what is sent.
            return Json::Object({{"level", level},
                                 {"levelType", static_cast<int>(levelType)},
                                 {"platform", static_cast<int>(platform)},
                                 {"network", network},
                                 {"campaign", campaign},
                                 {"channel", channel}})
                .Dump();
        }

        std::string Description() const {
            return Format("Level: {0} Type: {1} Platform: {2} Network: {3} Campaign: {4} Channel: {5}", level,
                          levelType, platform, network.AsString(), campaign.AsString(), channel.AsString());
        }
    };

    explicit ProgressPacketData(ProgressData data) : progressData_(std::move(data)) {}
    Task<bool> Send() override;

private:
    ProgressData progressData_;
};

/// Never stored, never logged. Empty while there is none that the server accepts.
std::string accessToken;
// The front packet stays here while it is being sent, so its object lives through the awaits in
// Send.
std::deque<std::unique_ptr<PacketData>> queue;
bool isStarted = false;
bool isInitialized = false;
// Keeps a second ProcessQueue from starting, which would send the same front packet twice.
bool isProcessingQueue = false;

template <class... Args>
void Trace(std::string_view text, const Args&... args) {
    JVXDebug::Log("[S2S] " + Format(text, args...));
}

// The queue lasts for one run only: these just mark where it would be stored.
void SaveQueue() { Trace("Saving queue"); }
void LoadQueue() { Trace("Loading queue"); }

std::string Encoded(const char* idKey) { return PercentEncode(Prefs::GetString(idKey)); }
std::string ClientQuery() { return "?deviceId=" + Encoded(kAdjustAdIdKey) + "&clientId=login-client"; }

Task<Response> Post(std::string_view service, const std::string& target, std::optional<std::string> body = {},
                    pCloudUtils::Headers headers = {}) {
    const Json& settings = Settings::Get("progress");
    headers.emplace_back("X-GAME-ID", settings["gameId"].AsString());
    return pCloudUtils::PostRequest(Redirected(settings[service].AsString(), "/progress") + target, std::move(body),
                                    kTimeoutSeconds, std::move(headers));
}

/// Completes once the preference `key` holds the identifier that `ask` gets from the attribution service.
Task<> EnsureId(const char* key, std::string_view name,
                void (AttributionService::*ask)(AttributionService::IdCallback)) {
    const Promise<> known(kForever);
    // An empty stored identifier counts as missing, so an empty answer completes the task now but
    // is asked for again in the next run.
    if (const std::string stored = Prefs::GetString(key); !stored.empty()) {
        Trace("{0} found in cache: {1}", name, stored);
        known.Resolve();
    } else {
        Trace("{0} not found in cache. Trying to retrieve.", name);
        (AttributionService::Get().*ask)(OnMainThread(kForever, [key, known](const std::string& id) {
            Prefs::SetString(key, id);
            known.Resolve();
        }));
    }
    return known.task();
}

Task<> GetAdjustAdIdAsync() { return EnsureId(kAdjustAdIdKey, "Adjust Ad Id", &AttributionService::GetDeviceId); }
Task<> GetGoogleAdIdAsync() { return EnsureId(kAdVendorIdKey, "Ad Vendor Id", &AttributionService::GetAdvertisingId); }

Task<> CreateUser() {
    Trace("Creating user");
    const std::string target =
        "/v3/users?deviceId=" + Encoded(kAdjustAdIdKey) + "&vendorAdId=" + Encoded(kAdVendorIdKey);
    while (true) {
        const Response response = co_await Post("userService", target);
        if (response.ok()) break;
        Trace("User creation failed. Retrying... {0} {1}", response.responseCode, response.error.value_or(""));
        co_await Wait(kNoHost, kRetrySeconds);
    }
    Trace("User created");
}

Task<> Authenticate() {
    Trace("Authenticating user");
    while (true) {
        const Response response = co_await Post("authenticationService", "/token" + ClientQuery());
        if (response.ok()) {
            // A body that is not JSON or lacks the token leaves accessToken empty, and is retried
            // like a failed request.
            accessToken = Json::TryParse(response.body()).value_or(nullptr)["access_token"].AsString();
            if (!accessToken.empty()) break;
            Trace("Access Token not found in response. Retrying...");
        } else {
            Trace("User authentication failed. Retrying... {0} {1}", response.responseCode,
                  response.error.value_or(""));
        }
        co_await Wait(kNoHost, kRetrySeconds);
    }
    Trace("User authenticated");
}

Task<bool> ProgressPacketData::Send() {
    Trace("Logging Progress. {0}", progressData_.Description());
    const Response response = co_await Post("levelProgressService", "/v2/progress" + ClientQuery(),
                                            progressData_.Body(), {{"Authorization", "Bearer " + accessToken}});
    if (response.ok()) {
        Trace("Progress logged. {0}", progressData_.Description());
        co_return true;
    }
    Trace("Progress logging failed. Retrying... {0} {1}", response.responseCode, response.error.value_or(""));
    // Clearing the token makes ProcessQueue sign in before the next attempt. Other errors, such as
    // 500, keep it and repeat the same packet.
    if (response.responseCode == 401 || response.responseCode == 403) accessToken.clear();
    co_return false;
}

Task<> ProcessQueue() {
    isProcessingQueue = true;
    while (!queue.empty()) {
        Trace("Processing Queue. Remaining: {0}", queue.size());
        if (accessToken.empty()) co_await Authenticate();
        // Removed only once accepted. After a 401 the packet stays in front: two seconds pass,
        // Authenticate gets a new token, and the same packet goes out again.
        if (co_await queue.front()->Send()) {
            queue.pop_front();
            SaveQueue();
        } else {
            co_await Wait(kNoHost, kRetrySeconds);
        }
    }
    Trace("Queue processed. Remaining: {0}", queue.size());
    // Nothing is awaited between the last empty check and this line, so no report from the same
    // thread can slip in between and be left without a loop.
    isProcessingQueue = false;
}

}  // namespace

Task<> Init() {
    // Later calls return at once, even while the first is still waiting, so their completion does
    // not mean that sending has begun.
    if (std::exchange(isStarted, true)) co_return;
    co_await WhenAll({GetAdjustAdIdAsync(), GetGoogleAdIdAsync()});
    co_await CreateUser();
    co_await Authenticate();

    Trace("Waiting for Adjust attributions");
    // The condition looks at the stored keys, so an answer from an earlier run is enough.
    co_await TaskManager::OnTrue(AdjustManager::didFetchCampaignInfo, TaskManager::CheckType::Second);
    Trace("Adjust attributions received");

    LoadQueue();
    // Not awaited: Init goes on while the queue is being sent.
    ProcessQueue();
    isInitialized = true;
    Trace("Initialized");
}

void LogProgress(int level, LevelType levelType) {
    queue.push_back(
        std::make_unique<ProgressPacketData>(ProgressPacketData::ProgressData{.level = level, .levelType = levelType}));
    SaveQueue();
    Trace("Progress queued for {0} {1}", level, levelType);
    if (isInitialized && !isProcessingQueue) ProcessQueue();
}

}  // namespace kio::AdjustS2S
