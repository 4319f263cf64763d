#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace kio {

/// A bowed flight path as plain data, with its evaluation. By itself it is the snapshot of a `BezierCurve`.
struct BezierCurvePure {
    enum class Type { Quadratic, Cubic };
    using Points = std::array<Vec2, 4>;

    struct PointAndDir {
        Vec2 point;
        /// Not normalised.
        Vec2 dir;
    };

    Type type = Type::Quadratic;
    /// A quadratic curve uses the first three.
    Points points{{{-1, 0}, {1, 1}, {2, 1}, {2, 2}}};
    /// The segments of the arc-length table.
    int resolution = 50;
    /// Equal steps of the parameter cover equal distances.
    bool isEvenlyDistributed = true;
    float lookAtPathAhead = 0.05f;
    /// The length up to each of `resolution` + 1 raw parameters. Built when first needed, and not when a point moves.
    mutable std::vector<float> arcLengths;
    mutable float length = 0;

    /// From 0 to 1. Beyond either end the curve is continued.
    Vec2 GetPointAt(float t) const;
    PointAndDir GetPointAndDirAt(float t) const;

    static void UpdateArcLengths(std::vector<float>& arcLengths, float& length, const Points& points, int resolution,
                                 Type type);
    /// The raw parameter at which the share `u` of the length is covered.
    static float Map(float u, std::span<const float> arcLengths, int resolution);
    static Vec2 GetQuadraticCurvePoint2(const Points& points, float t);
    static Vec2 GetCubicCurvePoint2(const Points& points, float t);
};

/// A flight path kept on an object. The points are used as they are: the object's own transform plays no part.
class BezierCurve : public Component, public BezierCurvePure {
public:
    /// For each point, where `Randomize` may put it.
    std::array<Rect, 4> randomRanges{
        {{-1.5f, -0.5f, 1, 1}, {0.5f, 0.5f, 1, 1}, {1.5f, 0.5f, 1, 1}, {1.5f, 1.5f, 1, 1}}};
    std::array<bool, 4> isPointRandomized{};

    BezierCurve() = default;
    BezierCurve(Vec2 start, Vec2 control, Vec2 end);
    BezierCurve(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end);

    Vec2 startPoint() const { return points[0]; }
    Vec2 endPoint() const { return points[endIndex()]; }
    void SetStartPoint(Vec2 pos) { points[0] = pos; }
    void SetEndPoint(Vec2 pos) { points[endIndex()] = pos; }

    void Randomize();
    /// Changes this curve as asked, with a new table if there was anything to do, and answers a snapshot.
    BezierCurvePure GetRandomizedCurve(bool randomize, std::optional<Vec2> startPos = {},
                                       std::optional<Vec2> endPos = {});
    void UpdateData() { UpdateArcLengths(arcLengths, length, points, resolution, type); }

private:
    int endIndex() const { return type == Type::Cubic ? 3 : 2; }
};

}  // namespace kio
