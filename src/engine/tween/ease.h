#pragma once

namespace kio {

// clang-format off
/// Designer data stores these by number.
enum class Ease {
    Unset,  ///< The default, `OutQuad`.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Curve,  ///< Not an ease itself: says that a keyed curve stands in for one.
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at time `t`, which is clamped to 0..1.
///
/// `overshoot` is how far the back eases swing out, and the amplitude of the elastic ones, whose `period` is a
/// fraction of the duration (0 for the default). The flash eases go there or back `overshoot` times, weakening with
/// a `period` up to 1 and strengthening with one down to -1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace kio
