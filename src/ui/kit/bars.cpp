/*
 * Assembles progress bars from a trough, a fill and, for the full version, a glow, sparks and a
 * label. `PlainBar` makes the trough and the fill inside it, and returns the fill. `Bar` builds on
 * that, finds the trough again as the fill's parent, and hangs a `UIBar` with its parts and
 * timings on it. Sizes follow the height of the trough, so a bar of another height keeps its
 * proportions.
 */
#include "ui/kit/bars.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"
#include "ui/widgets/ui_bar.h"

namespace kio::kit {
namespace {

constexpr Vec2 kBarSize{600, 68};
constexpr float kFillInset = 10;

// The sparks do not start by themselves. They live in world space, so those already emitted stay
// behind while the front moves on.
ParticleEffect FrontSparks(float height) {
    return {.looping = true,
            .playOnEnable = false,
            .rateOverTime = 45,
            .shape = EmitterShape::Box(6, height * 0.6f),
            .space = ParticleSpace::World,
            .sprites = {LoadSprite("fx/sparkle")},
            .colors = {kWhite, Theme::kLightGold},
            .lifetime = {0.3f, 0.55f},
            .speed = {40, 170},
            .size = {22, 46},
            .drag = 3,
            .sizeOverLife = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

Ref<SlicedFilledImage> PlainBar(Object& parent, std::string name, Placement placement, ButtonLook look) {
    const Ref<Image> trough = Picture(parent, std::move(name), "ui/bar_back", placement.OrSized(kBarSize));
    // The round ends grow with the height.
    const float scale = trough->object().size().y / kBarSize.y;
    trough->SetBorderScale(scale);

    const auto fill = trough->object().AddChild("Fill", Fill(kFillInset * scale)).Add<SlicedFilledImage>();
    fill->SetSprite(LoadSprite(Theme::SpriteOf("bar", look)));
    // The two images scale their borders in opposite ways: the trough takes the scale itself, and
    // the fill its inverse. A bar 34 high has a scale of 0.5, so the fill gets a multiplier of 2
    // and an inset of 5. A height of 0 would divide by zero.
    if (scale > 0) fill->SetPixelsPerUnitMultiplier(1 / scale);
    // A new fill is full by default, so it has to be emptied here.
    fill->SetFillAmount(0);
    return fill;
}

Ref<UIBar> Bar(Object& parent, std::string name, Placement placement, ButtonLook look) {
    const auto fill = PlainBar(parent, std::move(name), placement, look);
    // This relies on `PlainBar` adding the fill directly under the trough.
    Object& root = *fill->object().parent();
    const float height = root.size().y;

    const auto view = root.Add<UIBar>();
    view->bar = fill;
    view->barGlow = Picture(fill->object(), "Glow", "fx/glow", AtLeft(0).Sized(height * 1.7f));
    // The glow keeps its tint but starts fully transparent.
    view->barGlow->SetColor(Theme::kIvory.WithAlpha(0));
    view->barGlowPS = view->barGlow->object().AddChild("Sparks").Add<ParticleSystem>(FrontSparks(height));
    // The label belongs to the trough, not the fill, and so spans the whole bar.
    view->textField = Resized(Label(root, "Count", TextStyle::Number, Fill(Insets{16, 0, 16, 0})), height * 0.62f);
    view->barGlowAppearTD = TweenDataFloat(0.9f, 0.12f);
    view->barGlowDisappearTD = TweenDataFloat(0, 0.3f);
    view->barFillTD = TweenDataFloat(1, 0.6f, Ease::InOutSine);
    view->barIncreaseAudio = LoadClip("ui/bar_fill");
    return view;
}

}  // namespace kio::kit
