#pragma once

#include <array>
#include <string>

#include "engine/animation/clip.h"

namespace kio::Utils {

/// Keeps the key's time and tangents.
inline void ChangeKey(Curve& curve, int keyIndex, float newValue) { curve.SetValue(keyIndex, newValue); }

/// Replaces the curves of the object at `path`: anchored x and y, then scale x and y. Depth is never scaled.
inline void UpdateRectTransformStartKeys(Clip& clip, const std::string& path, const std::array<Curve, 4>& curves) {
    clip.Animate(path, Channel::X, curves[0])
        .Animate(path, Channel::Y, curves[1])
        .Animate(path, Channel::ScaleX, curves[2])
        .Animate(path, Channel::ScaleY, curves[3]);
}

}  // namespace kio::Utils
