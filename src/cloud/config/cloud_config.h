#pragma once

#include <string>
#include <string_view>

#include "cloud/config/settings_asset.h"
#include "cloud/transport/cloud_utils.h"

namespace kio::inline Pellucor::inline Cloud {

/// `configured`, unless the run was given a server of its own (`--server`): then `path` on that server.
std::string Redirected(std::string configured, std::string_view path = {});

/// Which server the build talks to.
struct PellucorCloudConfig : SingletonSettingsAsset<PellucorCloudConfig> {
    enum class ServerType { Local, Test, Live };
    static constexpr std::string_view kName = "PellucorCloudConfig";

    ServerType m_serverType = ServerType::Local;
    std::string serverURILocal = "http://127.0.0.1:3003";
    std::string serverURITest = "http://127.0.0.1:3003";
    std::string serverURIRemote;
    int m_timeoutSec = 5;

    std::string serverURI() const;
    int timeoutSec() const { return m_timeoutSec; }
    ServerType serverType() const { return m_serverType; }
    void Fields(JsonFields& f) override;
};

/// The push socket's addresses, among which the type of `PellucorCloudConfig` chooses.
struct WebSocketServerConfig : SingletonSettingsAsset<WebSocketServerConfig> {
    static constexpr std::string_view kName = "WebSocketServerConfig";

    std::string serverURILocal;
    std::string serverURITest;
    std::string serverURIRemote;

    std::string serverURI() const;
    void Fields(JsonFields& f) override;
};

/// Where one service is, and how long it may take to answer.
struct ServiceAddress {
    std::string endpoint = "endpoint";
    bool overrideTimeout = false;
    int m_OverridedTimeoutSec = 5;

    std::string serverURI() const;
    int timeoutSec() const;

    Task<pCloudUtils::HTTPResponse> Get(const std::string& path) const;
    Task<pCloudUtils::HTTPResponse> Post(const std::string& path, const Json& body) const;

    void Fields(JsonFields& f);
};

/// A service's record. One that gives `static constexpr std::string_view kEndpoint` has that endpoint and the base
/// time-out without a member in the settings, which may still change either.
template <class T>
struct PellucorCloudServiceConfig : SingletonSettingsAsset<T>, ServiceAddress {
    PellucorCloudServiceConfig() {
        if constexpr (requires { T::kEndpoint; }) endpoint = T::kEndpoint;
    }
    void Fields(JsonFields& f) override { ServiceAddress::Fields(f); }
};

}  // namespace kio::inline Pellucor::inline Cloud
