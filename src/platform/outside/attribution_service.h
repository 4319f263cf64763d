/*
 * Declares how the game learns what brought the install and reports events to the attribution
 * service. `Start` takes the whole `Config`, including the listener for later changes, while
 * `GetAttribution` asks once through a callback of the same type. Answers come back through
 * callbacks and not as return values, so a caller has to bring them to its own thread.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/outside/outside_service.h"

namespace kio {

/// What brought the install.
struct Attribution {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::string costCurrency;
    // None means that no cost is known, which differs from a cost of zero.
    std::optional<double> costAmount;
};

struct AttributionEvent {
    std::string token;
    // A list of pairs, so it keeps its order and can hold a key twice.
    std::vector<std::pair<std::string, std::string>> partnerParameters = {};
};

/// Every callback may arrive on any thread.
class AttributionService : public OutsideService<AttributionService> {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error };
    using AttributionCallback = std::function<void(std::optional<Attribution>)>;
    using IdCallback = std::function<void(std::string)>;

    // The defaults are the quiet ones: sandbox, errors only, every option off. A live build has to
    // choose `Production` itself.
    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Error;
        bool sendsInBackground = false;
        bool opensDeferredDeepLinks = false;
        bool tracksPreinstall = false;
        bool delaysFirstSession = false;
        AttributionCallback onAttributionChanged;
    };

    static std::unique_ptr<AttributionService> MakeStandIn();

    virtual void Start(Config config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    virtual void GetAttribution(AttributionCallback onAnswer) = 0;
    /// The service's own identifier of this device.
    virtual void GetDeviceId(IdCallback onAnswer) = 0;
    virtual void GetAdvertisingId(IdCallback onAnswer) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace kio
