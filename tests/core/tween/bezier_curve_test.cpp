/*
 * Checks points on quadratic and cubic curves by raw parameter and by even distance, then the
 * snapshots taken by GetRandomizedCurve.
 */
#include "core/tween/bezier_curve.h"

#include <gtest/gtest.h>

namespace kio {
namespace {

TEST(BezierCurve, EvaluatesBothDegreesByRawParameter) {
    BezierCurve quadratic({0, 0}, {1, 2}, {2, 0});
    BezierCurve cubic({0, 0}, {0, 8}, {8, 8}, {8, 0});
    quadratic.isEvenlyDistributed = cubic.isEvenlyDistributed = false;
    EXPECT_EQ(quadratic.GetPointAt(0.5f), Vec2(1, 1));
    // The Bernstein weights at 0.25 are 27, 27, 9 and 1 over 64, so x = 8 * 10/64 = 1.25 and y = 8
    // * 36/64 = 4.5.
    EXPECT_EQ(cubic.GetPointAt(0.25f), Vec2(1.25f, 4.5f));
}

TEST(BezierCurve, BuildsAMissingTableAndWalksEvenlyAlsoPastTheEnds) {
    const BezierCurve lopsided({0, 0}, {2, 0}, {10, 0});
    // The raw curve is x = 4t + 6t², which gives 3.5 at 0.5; even spacing over the length of 10
    // must give 5.
    for (const float t : {0.f, 0.3f, 0.77f, 1.f}) EXPECT_NEAR(lopsided.GetPointAt(t).x, 10 * t, 0.01);
    EXPECT_NEAR(lopsided.GetPointAt(-0.02f).x, -0.2, 0.03);
    for (const float t : {0.98f, 1.f}) EXPECT_NEAR(lopsided.GetPointAndDirAt(t).dir.x, 0.5, 0.02);
    // A curve of zero length must yield its point, not a division by zero.
    EXPECT_EQ(BezierCurve({3, 3}, {3, 3}, {3, 3}).GetPointAt(1), Vec2(3, 3));
}

TEST(BezierCurve, OnlyARandomizedCurveWithSomethingToDoRebuildsTheTable) {
    BezierCurve curve({0, 0}, {1, 0}, {2, 0});
    curve.UpdateData();
    curve.SetEndPoint({6, 0});
    // The length is still the 2 from UpdateData, although the end has moved to 6.
    EXPECT_NEAR(curve.GetRandomizedCurve(false).length, 2, 1e-4);

    curve.isPointRandomized[1] = true;
    curve.randomRanges[1] = {3, 0, 1, 0};
    const BezierCurvePure snapshot = curve.GetRandomizedCurve(true, Vec2(-2, 0));
    curve.SetEndPoint({});
    EXPECT_NEAR(snapshot.points[1].x, 3.5, 0.5);
    // From the new start at -2 to the end at 6.
    EXPECT_NEAR(snapshot.length, 8, 1e-4);
    EXPECT_EQ(snapshot.points[2], Vec2(6, 0));
}

}  // namespace
}  // namespace kio
