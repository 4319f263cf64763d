/*
 * Plays a notice from start to end in a single coroutine: set the text, fit the plate, fade in,
 * rise while fading out, destroy. The plate's fades run beside the text's with the same data, so
 * awaiting the text alone is enough.
 */
#include "ui/message_boxes/floating_text.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

constexpr float kWidestText = 860;
constexpr Vec2 kPlateMargin{44, 22};

}  // namespace

Task<> FloatingText::Init(std::string text) {
    Strings::SetTextViaText(textField, std::move(text));
    // Comes after the text is set, since the plate is measured from it.
    FitPlate();
    if (plate) TweenUtils::DOColorAlpha(plate, fadeInTD).SetTag(this);
    co_await TweenUtils::DOColorAlpha(textField, fadeInTD).SetTag(this);
    // Not awaited, so that the fade out runs during the rise.
    TweenUtils::DOAnchorPosY(object(), moveUpTD).SetTag(this);
    if (plate) TweenUtils::DOColorAlpha(plate, fadeOutTD).SetTag(this);
    co_await TweenUtils::DOColorAlpha(textField, fadeOutTD).SetTag(this);
    DestroyObject();
}

// The plate takes the size of the text at its full size, up to a width past which the text wraps.
void FloatingText::FitPlate() {
    if (!plate) return;
    Object& root = plate->object();
    const Vec2 room = textField->PreferredSize(kWidestText);
    // A text of 400 by 60 gets a plate of 488 by 104; the widest plate is 948.
    const Vec2 size{std::min(room.x, kWidestText) + 2 * kPlateMargin.x, room.y + 2 * kPlateMargin.y};
    root.SetSize(size);
    // Borders scale with the plate's height against the sprite's own. Without a sprite the ratio
    // is 1.
    plate->SetBorderScale(size.y / (plate->sprite() ? plate->sprite()->size.y : size.y));
}

Ref<FloatingText> BuildFloatingText(Object& parent) {
    const auto plate = kit::Picture(parent, "FloatingText", "ui/toast", At(0, 120).Sized(960, 140));
    const auto label = kit::Label(plate->object(), "Text", TextStyle::Title,
                                  Fill({kPlateMargin.x, kPlateMargin.y, kPlateMargin.x, kPlateMargin.y}));
    const auto view = plate->object().Add<FloatingText>();
    view->plate = plate;
    view->textField = kit::Resized(label, 56);
    view->fadeInTD = TweenDataFloat(1, 0.15f).StartingAt(0);
    view->moveUpTD = TweenDataFloat(320, 1.9f, Ease::InSine);
    // The delay of 1.4 and the fade of 0.5 seconds end together with the rise of 1.9.
    view->fadeOutTD = TweenDataFloat(0, 0.5f, Ease::InQuad).Delayed(1.4f);
    return view;
}

}  // namespace kio
