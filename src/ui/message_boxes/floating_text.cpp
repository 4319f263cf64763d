#include "ui/message_boxes/floating_text.h"

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "ui/kit/kit.h"

namespace kio {

Task<> FloatingText::Init(std::string text) {
    Strings::SetTextViaText(textField, std::move(text));
    co_await TweenUtils::DOColorAlpha(textField, fadeInTD).SetTag(this);
    TweenUtils::DOAnchorPosY(object(), moveUpTD).SetTag(this);
    co_await TweenUtils::DOColorAlpha(textField, fadeOutTD).SetTag(this);
    DestroyObject();
}

Ref<FloatingText> BuildFloatingText(Object& parent) {
    const auto label = kit::Label(parent, "FloatingText", TextStyle::Title, At(0, 120).Sized(960, 260));
    const auto view = label->object().Add<FloatingText>();
    view->textField = kit::Resized(label, 60);
    view->fadeInTD = TweenDataFloat(1, 0.15f).StartingAt(0);
    view->moveUpTD = TweenDataFloat(320, 1.9f, Ease::InSine);
    view->fadeOutTD = TweenDataFloat(0, 0.5f, Ease::InQuad).Delayed(1.4f);
    return view;
}

}  // namespace kio
