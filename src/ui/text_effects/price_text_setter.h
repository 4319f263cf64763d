#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/object/component.h"

namespace kio {

class Text;
struct ProductMetadata;

/// Shows the store's price of a product, and a loading text for as long as there is none. `kit::ShowPrice` adds one.
class PriceTextSetter : public Component {
public:
    std::string productId;
    Ref<Text> priceTextField;

    void SetPriceText();

    void Start() override;
};

namespace ProductMetadataExtensionMethods {

/// The store's own text; where the fonts lack one of its signs, the amount with the currency's code.
std::string GetLocalizedPriceStringISO(const ProductMetadata& productMetadata);

}  // namespace ProductMetadataExtensionMethods
}  // namespace kio
