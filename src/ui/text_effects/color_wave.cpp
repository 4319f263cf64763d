/*
 * Colours letters from a wave whose phase the caller keeps: AdvanceWave moves it on, and PaintWave
 * reads it for each letter. Both need the same scale, or the wave would jump where the phase
 * wraps.
 */
#include "ui/text_effects/color_wave.h"

#include <cmath>

#include "core/tween/tween_utils.h"
#include "engine/runtime/time.h"
#include "engine/text/text_layout.h"

namespace kio {

void PaintWave(TextCharacter& character, const Gradient& gradient, const Rect& span, float phase, float scale) {
    using enum TextCharacter::Corner;
    if (!character.visible) return;
    const auto colorAt = [&](TextCharacter::Corner corner) -> Color32 {
        const float along = span.width > 0 ? (character.positions[corner].x - span.x) / span.width : 0;
        return gradient.Evaluate(scale != 0 ? TweenUtils::GetSinWaveValueAt(along + phase, scale) : 0);
    };
    character.colors[kBottomLeft] = character.colors[kTopLeft] = colorAt(kBottomLeft);
    character.colors[kBottomRight] = character.colors[kTopRight] = colorAt(kBottomRight);
}

float AdvanceWave(float phase, float speed, float scale) {
    // A remainder by 0 would be NaN and stay in the phase for good. At scale 1 the period is 2, so
    // 1.95 moved on by 0.1 wraps to 0.05.
    return scale != 0 ? std::fmod(phase + Time::delta() * speed, 2 * scale) : 0;
}

}  // namespace kio
