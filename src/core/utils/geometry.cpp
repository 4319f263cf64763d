/*
 * Plane geometry on plain values, with no state: turning vectors, bringing angles into one turn
 * and mapping one range onto another. The rotations build on `DegreeToVector2`, the angle clamps
 * on `IntoTurn`, and the mappings on `Map`, whose result the clamped forms pass through `Limited`.
 */
#include "core/utils/geometry.h"

namespace kio::Utils {
namespace {

float IntoTurn(float angle, float lowest) {
    const float highest = lowest + 360;
    // Rounding up takes the fewest turns that reach the range: from 0, -90 needs ceil(0.25) = 1
    // turn and gives 270.
    if (angle < lowest) return angle + 360 * std::ceil((lowest - angle) / 360);
    if (angle > highest) return angle - 360 * std::ceil((angle - highest) / 360);
    return angle;
}

// Unlike `std::clamp`, this stays defined when `min` is above `max`.
float Limited(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

}  // namespace

Vec2 Rotate(Vec2 v, float degrees) {
    const auto [cos, sin] = DegreeToVector2(degrees);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec2 RotateAroundPivot(Vec2 point, Vec2 pivot, float degrees) { return pivot + Rotate(point - pivot, degrees); }

float GetAngle(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }

Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * kDegToRad); }

bool IsPointInEllipse(Vec2 point, Vec2 ellipseCenter, Vec2 ellipseSize) {
    // Dividing by the semi-axes turns the ellipse into a unit circle, border included: with
    // semi-axes 4 and 2, the offset (2, 1) gives 0.25 + 0.25 = 0.5, which is inside.
    const Vec2 offset = point - ellipseCenter;
    const Vec2 scaled{offset.x / ellipseSize.x, offset.y / ellipseSize.y};
    return Dot(scaled, scaled) <= 1;
}

float ClampAngle0360(float angle) { return IntoTurn(angle, 0); }

float ClampAngle_180(float angle) { return IntoTurn(angle, -180); }

float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return Lerp(targetMin, targetMax, (baseCurrent - baseMin) / (baseMax - baseMin));
}

float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    // Only the target ends are swapped: 2 in 0 to 10 becomes 80 in 0 to 100.
    return Map(baseCurrent, baseMin, baseMax, targetMax, targetMin);
}

float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return Limited(Map(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    // The limits stay unswapped, as `Limited` needs the lower one first.
    return Limited(MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

}  // namespace kio::Utils
