#pragma once

#include <string>

#include "engine/object/object.h"
#include "ui/kit/theme.h"

namespace kio {
class PriceTextSetter;
class Text;
class TextBounce;
class TextWarp;
}  // namespace kio

namespace kio::kit {

/// Hidden until `Bounce(text)` pops its letters in.
Ref<TextBounce> BouncingTitle(Object& parent, std::string name, Placement placement,
                              TextStyle style = TextStyle::Display);

/// Bends a label into a gentle arch.
Ref<TextWarp> Arched(Ref<Text> label);

/// Makes a label show the store's price of a product.
Ref<PriceTextSetter> ShowPrice(Ref<Text> label, std::string productId);

}  // namespace kio::kit
