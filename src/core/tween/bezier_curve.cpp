#include "core/tween/bezier_curve.h"

#include <algorithm>
#include <utility>

#include "platform/random/random.h"

namespace kio {
namespace {

Vec2 RawPoint(const BezierCurvePure::Points& points, BezierCurvePure::Type type, float t) {
    return type == BezierCurvePure::Type::Cubic ? BezierCurvePure::GetCubicCurvePoint2(points, t)
                                                : BezierCurvePure::GetQuadraticCurvePoint2(points, t);
}

}  // namespace

Vec2 BezierCurvePure::GetQuadraticCurvePoint2(const Points& points, float t) {
    const float s = 1 - t;
    return s * s * points[0] + 2 * s * t * points[1] + t * t * points[2];
}

Vec2 BezierCurvePure::GetCubicCurvePoint2(const Points& points, float t) {
    return (1 - t) * GetQuadraticCurvePoint2(points, t) +
           t * GetQuadraticCurvePoint2({points[1], points[2], points[3]}, t);
}

void BezierCurvePure::UpdateArcLengths(std::vector<float>& arcLengths, float& length, const Points& points,
                                       int resolution, Type type) {
    arcLengths = {0};
    length = 0;
    Vec2 previous = points[0];
    for (int i = 1; i <= resolution; ++i) {
        const Vec2 point = RawPoint(points, type, static_cast<float>(i) / static_cast<float>(resolution));
        length += Distance(std::exchange(previous, point), point);
        arcLengths.push_back(length);
    }
}

float BezierCurvePure::Map(float u, std::span<const float> arcLengths, int resolution) {
    if (resolution < 1 || std::ssize(arcLengths) <= resolution || arcLengths[resolution] <= 0) return u;
    const float target = arcLengths[resolution] * u;
    // The search leaves out both ends, so a parameter outside 0..1 extends the first or the last segment.
    const auto end = std::upper_bound(arcLengths.begin() + 1, arcLengths.begin() + resolution, target);
    const float segment = *end - end[-1];
    const float within = segment > 0 ? (target - end[-1]) / segment : 1;
    return (static_cast<float>(end - arcLengths.begin() - 1) + within) / static_cast<float>(resolution);
}

Vec2 BezierCurvePure::GetPointAt(float t) const {
    if (!isEvenlyDistributed) return RawPoint(points, type, t);
    if (std::ssize(arcLengths) != resolution + 1) UpdateArcLengths(arcLengths, length, points, resolution, type);
    return RawPoint(points, type, Map(t, arcLengths, resolution));
}

BezierCurvePure::PointAndDir BezierCurvePure::GetPointAndDirAt(float t) const {
    const Vec2 point = GetPointAt(t);
    return {point, t < 1 ? GetPointAt(t + lookAtPathAhead) - point : point - GetPointAt(t - lookAtPathAhead)};
}

BezierCurve::BezierCurve(Vec2 start, Vec2 control, Vec2 end) { points = {start, control, end, end}; }

BezierCurve::BezierCurve(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    type = Type::Cubic;
    points = {start, firstControl, secondControl, end};
}

void BezierCurve::Randomize() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Rect& range = randomRanges[i];
        if (isPointRandomized[i])
            points[i] = {Random::Range(range.x, range.xMax()), Random::Range(range.y, range.yMax())};
    }
}

BezierCurvePure BezierCurve::GetRandomizedCurve(bool randomize, std::optional<Vec2> startPos,
                                                std::optional<Vec2> endPos) {
    if (randomize) Randomize();
    if (startPos) SetStartPoint(*startPos);
    if (endPos) SetEndPoint(*endPos);
    if (randomize || startPos || endPos) UpdateData();
    return *this;
}

}  // namespace kio
