#include "ui/kit/titles.h"

#include <utility>

#include "engine/text/text.h"
#include "ui/kit/labels.h"
#include "ui/text_effects/text_bounce.h"

namespace kio::kit {

Ref<TextBounce> BouncingTitle(Object& parent, std::string name, Placement placement, TextStyle style) {
    const Ref<Text> label = Label(parent, std::move(name), style, placement);
    const auto bounce = label->object().Add<TextBounce>();
    bounce->textFields = {label};
    bounce->scaleUpDelayBetween = 0.04f;
    bounce->scaleUpTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Overshooting(3);
    return bounce;
}

}  // namespace kio::kit
