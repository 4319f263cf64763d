/*
 * Computes easing curves from one formula for each family. `In` holds the accelerating form, and
 * `Eased` derives the out form by mirroring it and the in-out form by joining two halves. Flash
 * eases take their own way through `Flashed`, which calls `Eased` again to shape each pass.
 */
#include "engine/tween/ease.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace kio {
namespace {

// In the order of `Ease`, which lists each family's in, out and in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float height) {
        const float x = 2.75f * t - middle;
        return x * x + 1 - height;
    };
    if (t < 1 / 2.75f) return arc(0, 1);
    if (t < 2 / 2.75f) return arc(1.5f, 1 / 4.f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 1 / 16.f);
    return arc(2.625f, 1 / 64.f);
}

float ElasticIn(float t, float amplitude, float period) {
    // `asin` needs an argument of at most 1. The phase it gives makes the curve arrive at 1 when
    // `t` is 1.
    amplitude = std::max(amplitude, 1.f);
    const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float In(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, period);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Flashed(Ease ease, float t, float count, float fade) {
    const float passes = std::max(std::round(count), 1.f);
    // Rises and falls between 0 and 1, one pass for each unit: with 3 passes it is 1 at a third, 0
    // at two thirds and 1 at the end.
    const float zigzag = 1 - std::abs(1 - std::fmod(t * passes, 2.f));
    const float wave = ease == Ease::InFlash      ? Eased(Ease::InQuad, zigzag)
                       : ease == Ease::OutFlash   ? Eased(Ease::OutQuad, zigzag)
                       : ease == Ease::InOutFlash ? Eased(Ease::InOutQuad, zigzag)
                                                  : zigzag;
    // A negative fade starts the swings at 1 + fade of their height and lets them grow to full
    // height.
    if (fade <= 0) return wave * (1 + fade * (1 - t));
    // Where the last pass ends: 1 after an odd number, 0 after an even one. A positive fade
    // settles towards it.
    const float rest = std::fmod(passes, 2.f);
    return Lerp(wave, rest, fade * t);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
    t = Clamp01(t);
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash) return Flashed(ease, t, overshoot, period);
    // The ends are returned exactly because some formulas miss them: `InExpo` would start at 2^-10
    // instead of 0. `Linear` and `Curve` also leave here.
    if (ease < Ease::InSine || ease > Ease::InOutBounce || t == 0 || t == 1) return t;

    // Relies on the order of both enums. `OutBack` has index 25: family 8 is `Back`, and remainder
    // 1 is the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const bool bothWays = index % 3 == 2;
    if (period == 0) period = bothWays ? 0.45f : 0.3f;
    // Each half is drawn at half height, which would shrink the swing of the back ease.
    if (bothWays) overshoot *= family == Family::Back ? 1.525f : 1;

    const auto in = [&](float time) { return In(family, time, overshoot, period); };
    if (bothWays) return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    return index % 3 == 0 ? in(t) : 1 - in(1 - t);
}

}  // namespace kio
