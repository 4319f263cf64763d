/*
 * Funnels the GET and POST overloads into one `Send`, which turns the platform's answer into an
 * `HTTPResponse`, and keeps the player's country and region in the preferences. `GetCountry` and
 * `GetState` read the stored value and start a lookup only while their key is missing. A lookup
 * that fails stores nothing, so the next call asks again.
 */
#include "cloud/transport/cloud_utils.h"

#include "cloud/config/cloud_config.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"

namespace kio::inline Pellucor::inline Cloud {

namespace pCloudUtils {
namespace {

constexpr const char* kCountryKey = "country";
constexpr const char* kRegionKey = "region";
constexpr int kLookupTimeoutSec = 5;

Task<HTTPResponse> Send(HttpRequest request) {
    HttpResponse answer = co_await Http::Send(std::move(request));
    HTTPResponse response{.error = std::move(answer.error), .responseCode = answer.status};
    // Status 0 means that no answer came. `text` then stays none, which tells it apart from an
    // answer with an empty body.
    if (answer.status != 0) response.text = std::move(answer.body);
    co_return response;
}

Task<std::string> GetPlace(const char* key) {
    if (!Prefs::HasKey(key)) co_await FetchCountryAndRegion();
    co_return Prefs::GetString(key, kUnknownPlace);
}

}  // namespace

Task<HTTPResponse> GetRequest(const std::string& serverURI, const std::string& endpoint, int timeoutSec) {
    // Not a coroutine: the address is joined before the task is returned, so the two references
    // need not outlive the call.
    return GetRequest(serverURI + "/" + endpoint, timeoutSec);
}

Task<HTTPResponse> GetRequest(std::string uri, int timeoutSec, Headers headers) {
    return Send(
        {.url = std::move(uri), .headers = std::move(headers), .timeoutSeconds = static_cast<double>(timeoutSec)});
}

Task<HTTPResponse> PostRequest(const std::string& serverURI, const std::string& endpoint,
                               std::optional<std::string> payload, int timeoutSec) {
    return PostRequest(serverURI + "/" + endpoint, std::move(payload), timeoutSec, Headers());
}

Task<HTTPResponse> PostRequest(std::string uri, std::optional<std::string> payload, int timeoutSec, Headers headers) {
    // An empty string still counts as a payload and gets the header; only none leaves it out.
    if (payload) headers.emplace(headers.begin(), "Content-Type", "application/json");
    return Send({.url = std::move(uri),
                 .method = HttpRequest::Method::Post,
                 .body = std::move(payload).value_or(""),
                 .headers = std::move(headers),
                 .timeoutSeconds = static_cast<double>(timeoutSec)});
}

bool IsWifiOrDataOn() { return Device::IsReachable(); }

Task<std::string> GetCountry() { return GetPlace(kCountryKey); }

Task<std::string> GetState() { return GetPlace(kRegionKey); }

Task<> FetchCountryAndRegion() {
    const std::string service = Redirected(Settings::Get("cloud")["geolocationURI"].AsString(), "/geo");
    const HTTPResponse response = co_await GetRequest(service, "json", kLookupTimeoutSec);
    if (!response.ok()) co_return;

    const Json place = Json::TryParse(response.body()).value_or(nullptr);
    // Both are checked before either is stored, so a half-filled answer can't leave one key set
    // and the other missing.
    if (!place["country"].isString() || !place["region"].isString()) co_return;
    Prefs::SetString(kCountryKey, place["country"].AsString());
    Prefs::SetString(kRegionKey, place["region"].AsString());
}

}  // namespace pCloudUtils

}  // namespace kio::inline Pellucor::inline Cloud
