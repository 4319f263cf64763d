/*
 * Moves an object along a path at a pace set by distance, not by waypoint. `Begin` flattens the
 * path into straight pieces and sums up their lengths, and `Show` looks up the piece for a
 * progress and places the object on it. `Path` moves the position and `AnchorPosPath` the anchored
 * position, both through `PathTween`.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace kio::Tweens {
namespace {

// A cubic Bezier curve: it passes through `start` and `end` and is only drawn towards `leave` and
// `arrive`.
Vec3 CubicPoint(Vec3 start, Vec3 leave, Vec3 arrive, Vec3 end, float t) {
    const float s = 1 - t;
    return start * (s * s * s) + leave * (3 * s * s * t) + arrive * (3 * s * t * t) + end * (t * t * t);
}

/// The path through `points` as a line of short straight pieces.
std::vector<Vec3> Flatten(const std::vector<Vec3>& points, PathType type, int resolution) {
    if (type == PathType::Linear) return points;
    std::vector<Vec3> line{points.front()};
    // Starts at the last point of `line`, so segments must be added in order. The start is not
    // repeated.
    const auto add = [&](Vec3 leave, Vec3 arrive, Vec3 end) {
        const Vec3 start = line.back();
        for (int i = 1; i <= resolution; ++i) {
            line.push_back(
                CubicPoint(start, leave, arrive, end, static_cast<float>(i) / static_cast<float>(resolution)));
        }
    };
    const std::size_t last = points.size() - 1;
    if (type == PathType::CubicBezier) {
        // Each group of three waypoints holds its end point first and then the two handles. Six
        // waypoints give two segments, with `i` at 1 and 4.
        for (std::size_t i = 1; i + 2 <= last; i += 3) add(points[i + 1], points[i + 2], points[i]);
        return line;
    }
    // A sixth of the way between the neighbours gives both sides of a waypoint the same direction,
    // so the curve has no kink there. The first and last points stand in for their missing
    // neighbour.
    const auto handle = [&](std::size_t i) { return (points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]) / 6; };
    for (std::size_t i = 0; i < last; ++i) add(points[i] + handle(i), points[i + 1] - handle(i + 1), points[i + 1]);
    return line;
}

class PathTween final : public detail::TweenState {
public:
    PathTween(Object& object, TweenPath path, float seconds, bool anchored)
        : TweenState(object, seconds), object_(object), path_(std::move(path)), anchored_(anchored) {
        Check(path_.type != PathType::CubicBezier || path_.waypoints.size() % 3 == 0,
              "A Bezier path needs three points for each segment");
    }

private:
    float Begin() override {
        // Read here and not in the constructor, so that the path sets out from where the object is
        // when the tween begins.
        std::vector<Vec3> points{anchored_ ? Vec3(object_.anchoredPosition()) : object_.position()};
        for (Vec3 point : path_.waypoints) {
            // Depth would add to the length without showing in an anchored position.
            if (anchored_) point.z = 0;
            // Each relative point, handles included, is measured from the start and not from the
            // point before it.
            points.push_back(relative ? points.front() + point : point);
        }
        line_ = Flatten(points, path_.type, std::max(path_.resolution, 1));
        // Equal neighbours would make a piece without length, which has no direction and would
        // divide by zero in `Show`.
        line_.erase(std::unique(line_.begin(), line_.end()), line_.end());
        if (from) std::reverse(line_.begin(), line_.end());

        distances_ = {0};
        for (std::size_t i = 1; i < line_.size(); ++i) {
            distances_.push_back(distances_.back() + Distance(line_[i - 1], line_[i]));
        }
        return distances_.back();
    }

    void Show(float progress, bool) override {
        // A path whose points all coincide has no piece to stand on, so the object stays where it
        // is.
        if (line_.size() < 2) return;
        const float distance = progress * distances_.back();
        // Leaving out the first and last entries keeps `i` between 1 and the last index, so `i -
        // 1` is valid too. With distances 0, 3 and 7, a progress of 0.5 means 3.5 and gives piece
        // 2, an eighth of the way along.
        const auto i = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
        const Vec3 point = progress >= 1
                               ? line_.back()
                               : Lerp(line_[i - 1], line_[i], InverseLerp(distances_[i - 1], distances_[i], distance));
        anchored_ ? object_.SetAnchoredPosition(point.xy()) : object_.SetPosition(point);

        if (path_.mode == PathMode::Ignore) return;
        // The direction of the whole piece, so the angle changes in steps, finer with a higher
        // resolution. Straight up is 90 degrees.
        const Vec3 way = line_[i] - line_[i - 1];
        const float degrees = std::atan2(way.y, way.x) * kRadToDeg;
        anchored_ ? object_.SetLocalRotation(degrees) : object_.SetAngles({0, 0, degrees});
    }

    Object& object_;
    TweenPath path_;
    bool anchored_;
    std::vector<Vec3> line_;
    std::vector<float> distances_;
};

}  // namespace

Tween Path(const Ref<Object>& target, TweenPath path, float duration) {
    return PathTween::Start(std::make_shared<PathTween>(*target, std::move(path), duration, false));
}

Tween AnchorPosPath(const Ref<Object>& target, TweenPath path, float duration) {
    return PathTween::Start(std::make_shared<PathTween>(*target, std::move(path), duration, true));
}

}  // namespace kio::Tweens
