/*
 * Fills a text field with a product's price, at the start and again when the catalogue reports
 * that it is ready.
 */
#include "ui/text_effects/price_text_setter.h"

#include <fmt/core.h>

#include "core/localization/strings.h"
#include "core/utils/listeners.h"
#include "engine/text/fonts/fonts.h"
#include "engine/text/text.h"
#include "platform/outside/product_catalogue.h"

namespace kio {

void PriceTextSetter::Start() {
    Utils::AddListenerAndExecute(ProductCatalogue::Get().onReady, this, &PriceTextSetter::SetPriceText);
}

void PriceTextSetter::SetPriceText() {
    const ProductCatalogue& catalogue = ProductCatalogue::Get();
    const auto product = catalogue.ready() ? catalogue.Find(productId) : std::nullopt;
    // A catalogue that isn't ready and a product that it doesn't know both end here; the next
    // onReady tries again.
    if (!product) return Strings::SetTextViaKey(priceTextField, "shop_price_loading");
    priceTextField->SetText(ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(*product));
}

std::string ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(const ProductMetadata& productMetadata) {
    const auto& [text, currency, price] = productMetadata;
    if (Fonts::MissingCharacters(text).empty()) return text;
    // Plain letters and digits stand in for the sign that the fonts lack: a price of 499 becomes
    // "499 p." for RUB and "EUR 499" for EUR.
    return currency == "RUB" ? fmt::format("{} p.", price) : fmt::format("{} {}", currency, price);
}

}  // namespace kio
