/*
 * Builds the kit's pictures by adding an Image to a new child of the parent. Picture does the
 * shared work of loading, sizing and slicing, and the other builders go through it, except Dimmer,
 * which is a plain colour without a sprite. Pieces that move carry a small component that sets
 * their rotation, scale or size every frame, so a value a caller sets for that property on the
 * same object does not last.
 */
#include "ui/kit/pictures.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/runtime/time.h"
#include "ui/kit/labels.h"

namespace kio::kit {
namespace {

// Adds speed times frame time to the current angle, so the pace does not hang on the frame rate.
// The remainder by 360 keeps the angle small however long it runs: at -300 degrees a second a turn
// takes 1.2 seconds, at -14 about 26.
class Turning : public Component {
public:
    explicit Turning(float degreesPerSecond) : speed_(degreesPerSecond) {}

    void Update() override {
        object().SetLocalRotation(std::fmod(object().localAngles().z + speed_ * Time::delta(), 360.f));
    }

private:
    float speed_;
};

// Squeezes the width while it stretches the height, on one sine: a quarter into the cycle the
// scale is 0.992 by 1.02, at three quarters 1.008 by 0.98.
class Breathing : public Component {
public:
    void Update() override {
        constexpr float kBreathSeconds = 2.6f;
        phase_ = std::fmod(phase_ + Time::delta() / kBreathSeconds, 1.f);
        const float swell = std::sin(phase_ * 2 * kPi);
        object().SetLocalScale({1 - 0.008f * swell, 1 + 0.02f * swell});
    }

private:
    float phase_ = 0;
};

/// Sizes a picture to cover its parent, whose shape follows the window's.
class Covering : public Component {
public:
    explicit Covering(Ref<Image> image) : image_(image) {}

    // Fits at once, rather than at the first LateUpdate.
    void OnAdded() override { LateUpdate(); }
    // Takes the larger of the two ratios, so neither side falls short: a 1000 x 1000 sprite in a
    // room of 1080 x 1920 is scaled by 1.92 to 1920 x 1920, and its width overhangs. Without a
    // sprite there is no shape to keep, so the size stays until one is set.
    void LateUpdate() override {
        if (!image_->sprite()) return;
        const Vec2 natural = image_->sprite()->size;
        const Vec2 room = object().parent()->size();
        const Vec2 size = natural * std::max(room.x / natural.x, room.y / natural.y);
        if (size != object().sizeDelta()) object().SetSizeDelta(size);
    }

private:
    Ref<Image> image_;
};

}  // namespace

Ref<Image> Picture(Object& parent, std::string name, std::string_view sprite, Placement placement) {
    const Sprite loaded = sprite.empty() ? Sprite() : LoadSprite(sprite);
    // The sprite's native size only stands in for a size the placement lacks. An empty sprite name
    // gives an image without a sprite, for the caller to fill.
    const auto image =
        parent.AddChild(std::move(name), loaded ? placement.OrSized(loaded->size) : placement).Add<Image>();
    image->SetSprite(loaded);
    image->SetPreserveAspect(true);
    if (loaded && loaded->border != Insets{}) image->SetType(ImageType::Sliced);
    return image;
}

Ref<Image> Backdrop(Object& parent, std::string name, std::string_view sprite) {
    const auto image = Picture(parent, std::move(name), sprite);
    image->object().Add<Covering>(image);
    return image;
}

Object& Panel(Object& parent, std::string name, Placement placement, std::string_view sprite) {
    const auto image = Picture(parent, std::move(name), sprite, placement);
    image->raycastTarget = true;
    return image->object();
}

Object& Inset(Object& parent, std::string name, Placement placement) {
    return Picture(parent, std::move(name), "ui/inset", placement)->object();
}

EmptyCard EmptyState(Object& parent, std::string name, Placement placement, std::string_view textKey,
                     std::string_view surface) {
    Object& card = Picture(parent, std::move(name), surface, placement.OrSized({760, 540}))->object();
    Object& stage = card.AddChild("Stage", AtTop(165).Sized(250));
    // The glow is wider than the 250 stage and spills 55 past it on each side.
    Glow(stage, Centered().Sized(360));
    Label(card, "Text", TextStyle::Body, BottomBand(200, 40, 50), textKey);
    return {card, stage};
}

Object& Slot(Object& parent, std::string name, Placement placement, std::string_view sprite) {
    return Picture(parent, std::move(name), sprite, placement.OrSized({200, 210}))->object();
}

Object& Row(Object& parent, std::string name, Placement placement, std::string_view sprite) {
    return Picture(parent, std::move(name), sprite, placement.OrSized({820, 150}))->object();
}

Ref<Image> Dimmer(Object& parent, Color color) {
    const auto image = parent.AddChild("Dimmer", Fill()).Add<Image>();
    image->SetColor(color);
    image->raycastTarget = true;
    return image;
}

Ref<Image> Rays(Object& parent, Placement placement, Color color) {
    const auto rays = Picture(parent, "Rays", "ui/rays", placement.OrSized({640, 640}));
    rays->SetColor(color);
    rays->object().Add<Turning>(-14.f);
    // A child of the rays, so it turns with them; it spans their middle 70 percent, 448 of 640.
    Glow(rays->object(), {.anchorMin = {0.15f, 0.15f}, .anchorMax = {0.85f, 0.85f}}, color);
    return rays;
}

Ref<Image> Glow(Object& parent, Placement placement, Color color) {
    const auto glow = Picture(parent, "Glow", "ui/glow", placement);
    glow->SetColor(color);
    return glow;
}

Ref<Image> Spinner(Object& parent, Placement placement) {
    const auto spinner = Picture(parent, "Spinner", "ui/spinner", placement.OrSized({120, 120}));
    spinner->object().Add<Turning>(-300.f);
    return spinner;
}

Ref<Image> Mascot(Object& parent, std::string_view pose, Placement placement) {
    // The outer object takes the placement and the inner one breathes, so a scale set on the outer
    // one is not overwritten. The pivot at the bottom keeps the feet still while the height
    // changes. The answer is the inner image.
    Object& root = parent.AddChild("Kio", placement.OrSized({388, 400}));
    const auto image = Picture(root, "Pose", std::string("kio/").append(pose), Fill().Pivoted(Edge::kBottom));
    image->object().Add<Breathing>();
    return image;
}

}  // namespace kio::kit
