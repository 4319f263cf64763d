/*
 * Shows, recolours, previews and places a room object, whose subclasses decide which images
 * change. Colour changes go through SetColor, which swaps the sprites and then tells the
 * listeners. Fades and scalings are tagged with the object, and a new preview, placement or hiding
 * first completes them, so that they do not run on into the next state. The former look lives on
 * in temporary copies, which are destroyed when they have faded.
 */
#include "home/rooms/view/room_object.h"

#include "core/tween/tween_utils.h"
#include "data/rules/decoration_rules.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace kio {

void ShowRoomSprite(Image& image, const Sprite& sprite) {
    // An empty sprite leaves the image with its present picture and size.
    if (!sprite) return;
    image.SetSprite(sprite);
    image.object().Place(image.object().placement().Sized(sprite->size).Pivoted(sprite->pivot));
}

void RoomObject::SetColor(int colorIndex) {
    SetSprites(colorIndex);
    // Listeners must use the argument, as ColorIndex still gives the former colour during the
    // call.
    OnSpriteSet(colorIndex);
    colorIndex_ = colorIndex;
}

void RoomObject::QuickShow(int colorIndex, bool isFirstShow) {
    Tweens::Complete(this);
    object().SetActive(true);
    // The copies are taken before SetColor, while the images still show the former colour.
    if (!isFirstShow) FadeOutCopies();
    SetColor(colorIndex);
    if (isFirstShow) Appear();
}

Task<> RoomObject::Place(int colorIndex) {
    Tweens::Complete(this);
    // Read before SetActive below, after which it would be true in either case.
    const bool isPreviewed = object().activeSelf();
    SetColor(colorIndex);
    object().SetActive(true);

    const auto animator = object().Get<Animator>();
    const Clip& clip = animator->currentClip();
    animator->speed = Rules::decorationRules->decoration_animation_speed;
    const float length = clip.length();
    // The placement starts from nothing, so a previewed object stays in view above it, and fades as it lands.
    if (isPreviewed) {
        for (const auto& image : object().GetAllInChildren<Image>()) {
            // With a clip of 1.5 seconds the copy holds for 0.45, then fades for 0.75 and is gone
            // at 1.2.
            LeaveFadingCopy(*image, TweenDataFloat(0, length * 0.5f, Ease::InQuad).Delayed(length * 0.3f));
        }
    }
    animator->SetEnabled(true);
    co_await Wait(this, length);
    animator->SetEnabled(false);
    // At a speed below 1 the clip has not reached its end.
    clip.Sample(object(), clip.length());
}

void RoomObject::LeaveFadingCopy(const Image& image, const TweenDataFloat& fadeTD) {
    const Object& original = image.object();
    const auto copy = original.parent()->AddChild("Former", original.placement()).Add<Image>();
    copy->object().SetSiblingIndex(original.siblingIndex() + 1);
    copy->SetSprite(image.sprite());
    copy->SetColor(image.color());
    TweenUtils::DOColorAlpha(copy, fadeTD).SetTag(this).OnComplete(copy, [copy] { copy->DestroyObject(); });
}

void RoomObject::QuickHide() {
    Tweens::Complete(this);
    object().SetActive(false);
}

void RoomObject::SetSprite(Image& image, std::string_view sprite) const {
    ShowRoomSprite(image, spriteAtlas->Find(sprite));
}

void RoomObject::FadeOutCopy(Image& image, const TweenDataFloat& fadeTD) {
    const Object& original = image.object();
    const auto copy = original.parent()->AddChild("Former", original.placement()).Add<Image>();
    copy->object().SetSiblingIndex(original.siblingIndex() + 1);
    copy->SetSprite(image.sprite());
    // The copy takes no tint or alpha from the image, which is made opaque beneath it.
    image.SetAlpha(1);
    TweenUtils::DOColorAlpha(copy, fadeTD).SetTag(this).OnComplete(copy, [copy] { copy->DestroyObject(); });
}

void RoomObject::Fade(Ref<Image> image, const TweenDataFloat& fadeTD) {
    // Set at once, so that the former alpha does not show while a delay runs.
    if (fadeTD.hasStartValue) image->SetAlpha(fadeTD.valueStart);
    TweenUtils::DOData(Tweens::Fade(image, fadeTD.value, fadeTD.dur), fadeTD).SetTag(this);
}

void RoomObject_Item::SetSprites(int colorIndex) {
    for (std::size_t i = 0; i < selfs.size(); ++i) SetSprite(*selfs[i], variations[i].at(colorIndex));
}

void RoomObject_Item::Appear() {
    const bool fades = data.animType == RoomObjectItemDataSO::AnimType::FadeIn;
    for (const Ref<Image>& piece : selfs) {
        if (fades) {
            Fade(piece, data.showAlphaTD);
        } else {
            TweenUtils::DOScale(piece->object(), data.showScaleUpTD).SetTag(this);
        }
    }
    for (const Ref<Image>& shadow : shadows) Fade(shadow, fades ? data.shadowShowAlphaTD : data.shadowShopAlphaTD);
}

void RoomObject_Item::FadeOutCopies() {
    // Only the pieces cross-fade; dependants among the shadows switch at once when the event
    // reaches them.
    for (const Ref<Image>& piece : selfs) FadeOutCopy(*piece, data.colorTransitionTD);
}

}  // namespace kio
