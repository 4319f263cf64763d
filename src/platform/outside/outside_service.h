#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/immortal.h"

namespace kio {

/// The base of every interface to a service outside the game. Call them on the main thread; each says on which thread
/// it answers. `Service::MakeStandIn` gives the local implementation (docs/standins.md).
template <class Service>
class OutsideService {
public:
    OutsideService() = default;
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;
    virtual ~OutsideService() = default;

    static Service& Get() {
        auto& installed = Immortal<std::unique_ptr<Service>>();
        if (!installed) installed = Service::MakeStandIn();
        return *installed;
    }

    /// Takes the stand-in's place. Do it before the service is first used.
    static void Install(std::unique_ptr<Service> service) { Immortal<std::unique_ptr<Service>>() = std::move(service); }
};

/// A service's message when something failed; none when all went well.
using ServiceError = std::optional<std::string>;
using ServiceCallback = std::function<void(ServiceError)>;

}  // namespace kio
