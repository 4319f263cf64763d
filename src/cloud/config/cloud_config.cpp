/*
 * Works out the address and the time-out of each request. A service adds its endpoint to the base
 * address, which the server type selects, and an override in the settings replaces the base for
 * HTTP and the push socket alike. Addresses are put together anew at every call and not kept.
 */
#include "cloud/config/cloud_config.h"

#include "platform/json/json_fields.h"
#include "platform/storage/settings.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

std::string ServerOverride() {
    // Trailing slashes go because callers add their own: "host//" becomes "host", and then
    // "host/endpoint".
    std::string server = Settings::Get("cloud")["serverOverride"].AsString();
    while (server.ends_with('/')) server.pop_back();
    return server;
}

template <class Addresses>
const std::string& AddressOfServerType(const Addresses& addresses) {
    using enum PellucorCloudConfig::ServerType;
    const auto type = PellucorCloudConfig::Instance().serverType();
    // Whatever is neither `Local` nor `Test` gets the remote address, so `Live` is the fallback.
    return type == Local  ? addresses.serverURILocal
           : type == Test ? addresses.serverURITest
                          : addresses.serverURIRemote;
}

template <class Addresses>
void AddressFields(JsonFields& f, Addresses& addresses) {
    f("serverURILocal", addresses.serverURILocal);
    f("serverURITest", addresses.serverURITest);
    f("serverURIRemote", addresses.serverURIRemote);
}

}  // namespace

std::string Redirected(std::string configured, std::string_view path) {
    std::string server = ServerOverride();
    // `path` is added to the override only; a configured address must already contain its own.
    return server.empty() ? configured : server.append(path);
}

std::string PellucorCloudConfig::serverURI() const { return Redirected(AddressOfServerType(*this)); }

void PellucorCloudConfig::Fields(JsonFields& f) {
    f("m_serverType", m_serverType);
    AddressFields(f, *this);
    f("m_timeoutSec", m_timeoutSec);
}

std::string WebSocketServerConfig::serverURI() const {
    constexpr std::string_view kHttp = "http";
    std::string address = Redirected(AddressOfServerType(*this), "/socket");
    // An address that already begins with "ws" does not match and stays as it is.
    if (address.starts_with(kHttp)) address.replace(0, kHttp.size(), "ws");  // And so https becomes wss.
    return address;
}

void WebSocketServerConfig::Fields(JsonFields& f) { AddressFields(f, *this); }

std::string ServiceAddress::serverURI() const { return PellucorCloudConfig::Instance().serverURI() + "/" + endpoint; }

int ServiceAddress::timeoutSec() const {
    // The service's own value counts only while the switch is on; setting the number alone changes
    // nothing.
    return overrideTimeout ? m_OverridedTimeoutSec : PellucorCloudConfig::Instance().timeoutSec();
}

Task<pCloudUtils::HTTPResponse> ServiceAddress::Get(const std::string& path) const {
    return pCloudUtils::GetRequest(serverURI(), path, timeoutSec());
}

Task<pCloudUtils::HTTPResponse> ServiceAddress::Post(const std::string& path, const Json& body) const {
    return pCloudUtils::PostRequest(serverURI(), path, body, timeoutSec());
}

void ServiceAddress::Fields(JsonFields& f) {
    f("endpoint", endpoint);
    f("overrideTimeout", overrideTimeout);
    f("m_OverridedTimeoutSec", m_OverridedTimeoutSec);
}

}  // namespace kio::inline Pellucor::inline Cloud
