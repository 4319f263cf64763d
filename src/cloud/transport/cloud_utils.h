#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/task.h"
#include "platform/json/json.h"

namespace kio::inline Pellucor::inline Cloud {

/// Every call to the back-end goes through here. No request ever fails its task, and redirects are handed back.
namespace pCloudUtils {

struct HTTPResponse {
    /// None for an answer below 400. It never quotes the address, which may hold the player's id or a key.
    std::optional<std::string> error;
    /// 0 when no answer came.
    std::int64_t responseCode = 0;
    /// None when no answer came.
    std::optional<std::string> text;

    bool ok() const { return responseCode == 200; }
    std::string_view body() const { return text ? std::string_view(*text) : std::string_view(); }
};

using Headers = std::vector<std::pair<std::string, std::string>>;

/// What the country and the region read as while no lookup has succeeded.
inline constexpr std::string_view kUnknownPlace = "Unknown";

// An `endpoint` is appended as it is: `PercentEncode` every value in it.

Task<HTTPResponse> GetRequest(const std::string& serverURI, const std::string& endpoint, int timeoutSec);
Task<HTTPResponse> GetRequest(std::string uri, int timeoutSec, Headers headers = {});

/// A payload goes out as "application/json"; without one there is no content type.
Task<HTTPResponse> PostRequest(const std::string& serverURI, const std::string& endpoint,
                               std::optional<std::string> payload, int timeoutSec);
Task<HTTPResponse> PostRequest(std::string uri, std::optional<std::string> payload, int timeoutSec, Headers headers);
/// A template only so that a text never converts to it.
Task<HTTPResponse> PostRequest(const std::string& serverURI, const std::string& endpoint,
                               const std::same_as<Json> auto& data, int timeoutSec) {
    return PostRequest(serverURI, endpoint, data.Dump(), timeoutSec);
}

/// Whether the device has a network, not whether the back-end answers.
bool IsWifiOrDataOn();

/// The stored country code, or else that of one lookup, or else `kUnknownPlace`.
Task<std::string> GetCountry();
/// The same for the region.
Task<std::string> GetState();
/// One lookup, which stores both or neither.
Task<> FetchCountryAndRegion();

}  // namespace pCloudUtils

}  // namespace kio::inline Pellucor::inline Cloud
