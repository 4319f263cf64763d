/*
 * Each function adds one text effect component to a label's object, points it at that label and
 * returns it, so that the caller can tune it further or start it.
 */
#include "ui/kit/titles.h"

#include <utility>

#include "engine/object/prefab.h"
#include "engine/text/text.h"
#include "ui/kit/labels.h"
#include "ui/text_effects/price_text_setter.h"
#include "ui/text_effects/text_bounce.h"
#include "ui/text_effects/text_warp.h"

namespace kio::kit {

Ref<TextBounce> BouncingTitle(Object& parent, std::string name, Placement placement, TextStyle style) {
    const Ref<Text> label = Label(parent, std::move(name), style, placement);
    const auto bounce = label->object().Add<TextBounce>();
    bounce->textFields = {label};
    bounce->scaleUpDelayBetween = 0.04f;
    // Starts at 0 and ends at 1 after 0.35 seconds; `OutBack` carries the scale past 1 before it
    // settles there, and the overshoot of 3 sets how far.
    bounce->scaleUpTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Overshooting(3);
    return bounce;
}

Ref<TextWarp> Arched(Ref<Text> label) {
    const BuildScope scope;
    const auto warp = label->object().Add<TextWarp>();
    warp->textField = label;
    warp->config = TextWarpConfigSO::Get();
    return warp;
}

Ref<PriceTextSetter> ShowPrice(Ref<Text> label, std::string productId) {
    const auto setter = label->object().Add<PriceTextSetter>();
    setter->priceTextField = label;
    setter->productId = std::move(productId);
    return setter;
}

}  // namespace kio::kit
