// Angles are in degrees, counter-clockwise, unless a name says otherwise.
#pragma once

#include <optional>

#include "engine/math/color.h"

namespace kio::Utils {

struct Axes {
    std::optional<float> x, y, z;
};

struct Channels {
    std::optional<float> r, g, b, a;
};

/// A copy with some components replaced: `Set(position, {.y = 0})`. A rotation is its three angles.
constexpr Vec2 Set(Vec2 v, const Axes& to) { return {to.x.value_or(v.x), to.y.value_or(v.y)}; }
constexpr Vec3 Set(Vec3 v, const Axes& to) { return {Set(v.xy(), to), to.z.value_or(v.z)}; }
constexpr Color Set(Color c, const Channels& to) {
    return {to.r.value_or(c.r), to.g.value_or(c.g), to.b.value_or(c.b), to.a.value_or(c.a)};
}

Vec2 Rotate(Vec2 v, float degrees);
Vec2 RotateAroundPivot(Vec2 point, Vec2 pivot, float degrees);
/// From -180 to 180.
float GetAngle(Vec2 direction);
Vec2 RadianToVector2(float radian);
Vec2 DegreeToVector2(float degree);
/// What is higher up lies further back.
constexpr Vec3 ToVector3WithDepth(Vec2 v) { return {v, v.y}; }
/// `ellipseSize` holds the semi-axes.
bool IsPointInEllipse(Vec2 point, Vec2 ellipseCenter, Vec2 ellipseSize);

/// Brought into the range by whole turns. Both ends belong to it: 720 gives 360.
float ClampAngle0360(float angle);
float ClampAngle_180(float angle);

/// From the base range, which must not be empty, to the target range.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
/// `baseMin` gives `targetMax`.
float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
// These need `targetMin` below `targetMax`: otherwise every value gives one of the two.
float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);

}  // namespace kio::Utils
