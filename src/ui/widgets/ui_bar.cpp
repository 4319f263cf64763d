/*
 * Shows a count as text and as a fill, and moves both to a new value in one tween. Init sets the
 * maximum that both are worked out from, so it comes before ChangeValue. That lights the glow,
 * steps text and fill together, then fades the glow out.
 */
#include "ui/widgets/ui_bar.h"

#include <fmt/core.h>

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "ui/images/sliced_filled_image.h"

namespace kio {

void UIBar::Init(int cur, int max) {
    max_ = max;
    ShowCount(cur);
    bar->SetFillAmount(FillOf(cur));
}

Task<> UIBar::ChangeValue(int to) {
    const int from = cur_;
    // Read from the bar, not from FillOf(from), so the tween starts where the fill really stands.
    const float fromFill = bar->fillAmount();
    const float toFill = FillOf(to);
    ShowCount(from);
    ShowBarGlow();
    AudioManagerExtension::Play(barIncreaseAudio);

    const auto show = [=, this](float progress) {
        // Rounded to the nearest: from 0 to 10 at progress 0.26 gives 2.6, shown as 3.
        ShowCount(static_cast<int>(std::lrint(Lerp<double>(from, to, progress))));
        ChangeValueNormalized(Lerp(fromFill, toFill, progress));
    };
    co_await Tweens::Value(this, 0, 1, barFillTD.dur, show).SetEase(barFillTD.ease);
    HideBarGlow();
    cur_ = to;
}

void UIBar::ChangeValueNormalized(float value) {
    bar->SetFillAmount(value);
    // Read after the fill is set, so the glow follows the new front.
    barGlow->object().SetAnchoredX(bar->object().size().x * bar->fillAmountAdjusted());
}

void UIBar::ShowBarGlow() {
    Tweens::Kill(barGlow);
    TweenUtils::DOColorAlpha(barGlow, barGlowAppearTD);
    barGlowPS->Play();
}

void UIBar::HideBarGlow() {
    barGlowPS->Stop();
    Tweens::Kill(barGlow);
    TweenUtils::DOColorAlpha(barGlow, barGlowDisappearTD);
}

// Cast before dividing: 3 of 10 gives 0.3, where integers would give 0.
float UIBar::FillOf(int value) const { return max_ == 0 ? 0 : static_cast<float>(value) / static_cast<float>(max_); }

void UIBar::ShowCount(int value) {
    cur_ = value;
    textField->SetText(fmt::format("{}/{}", value, max_));
}

}  // namespace kio
