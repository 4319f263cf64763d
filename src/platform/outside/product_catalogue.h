#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "platform/outside/outside_service.h"

namespace kio {

struct ProductMetadata {
    /// As the store writes it for this player, such as "$4.99".
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// The app store's list of what the game sells. It connects by itself when first used.
class ProductCatalogue : public OutsideService<ProductCatalogue> {
public:
    static std::unique_ptr<ProductCatalogue> MakeStandIn();

    /// On the main thread, each time a connection to the store is ready.
    Event<> onReady;

    virtual bool ready() const = 0;
    /// None for a product that the store does not know.
    virtual std::optional<ProductMetadata> Find(std::string_view productId) const = 0;
};

}  // namespace kio
