/*
 * Offers products from the "store" settings: Find looks the price up by product id and builds the
 * text to show from it.
 */
#include "platform/outside/product_catalogue.h"

#include <fmt/core.h>

#include "engine/task/main_thread.h"
#include "platform/json/json.h"
#include "platform/storage/settings.h"

namespace kio {
namespace {

/// Sells what `settings/store.json` lists.
class LocalProductCatalogue final : public ProductCatalogue, public Tracked {
public:
    LocalProductCatalogue() {
        // Posted rather than called here, so that whoever makes the catalogue can set onReady
        // first.
        MainThread::Post(Bind(this, [this] {
            ready_ = true;
            onReady();
        }));
    }

    bool ready() const override { return ready_; }

    std::optional<ProductMetadata> Find(std::string_view productId) const override {
        const Json& store = Settings::Get("store");
        // The fallback of -1 marks an unlisted product, while a price of 0 is still found. With
        // the sign "$", 4.5 reads "$4.50".
        const double price = store["prices"][productId].AsDouble(-1);
        if (price < 0) return std::nullopt;
        return ProductMetadata{fmt::format("{}{:.2f}", store["currencySign"].AsString(), price),
                               store["currency"].AsString(), price};
    }

private:
    bool ready_ = false;
};

}  // namespace

std::unique_ptr<ProductCatalogue> ProductCatalogue::MakeStandIn() { return std::make_unique<LocalProductCatalogue>(); }

}  // namespace kio
