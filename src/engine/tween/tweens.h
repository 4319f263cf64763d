// The ways to start a tween. End values are copied; an empty target is a `CheckedError`.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"

namespace kio {

class CanvasGroup;
class Drawable;

enum class RotateMode {
    /// The shortest way round.
    Fast,
    /// All the way to the number given, which may be several turns.
    FastBeyond360,
    /// By the angles given. Angles add up along the hierarchy, so these two turn alike.
    WorldAxisAdd,
    LocalAxisAdd,
};

enum class PathType {
    Linear,
    CatmullRom,
    /// Three points a segment: its end, then the control points of its start and of its end.
    CubicBezier,
};

/// Whether the object turns its x axis along the path.
enum class PathMode { Ignore, FaceForward };

struct TweenPath {
    /// The path begins where the object is.
    std::vector<Vec3> waypoints;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Ignore;
    /// The pieces each curved segment is measured in, to keep the speed even.
    int resolution = 10;
};

namespace Tweens {

/// Any property that is a float, `Vec2`, `Vec3` or `Color`. Neither function is called once `target` has ended.
template <class T>
Tween Property(Owner target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float duration);

/// Hands a float to a lambda or a method of the owner at each step: `Tweens::Value(this, 0, 1, 0.4f, &Bar::SetFill)`.
template <class O, class F>
Tween Value(const O& owner, float from, float to, float duration, F setter) {
    return Property<float>(
        Owner(owner), [from] { return from; }, detail::Callee(owner, std::move(setter)), to, duration);
}

/// Animates nothing: a wait that can be tagged, killed and completed.
Tween Delay(Owner owner, float seconds);

Tween Move(const Ref<Object>& target, Vec3 to, float duration);
Tween MoveX(const Ref<Object>& target, float to, float duration);
Tween MoveY(const Ref<Object>& target, float to, float duration);
Tween LocalMove(const Ref<Object>& target, Vec3 to, float duration);
Tween LocalMoveX(const Ref<Object>& target, float to, float duration);
Tween LocalMoveY(const Ref<Object>& target, float to, float duration);
Tween AnchorPos(const Ref<Object>& target, Vec2 to, float duration);
Tween AnchorPosX(const Ref<Object>& target, float to, float duration);
Tween AnchorPosY(const Ref<Object>& target, float to, float duration);
Tween SizeDelta(const Ref<Object>& target, Vec2 to, float duration);

Tween Scale(const Ref<Object>& target, Vec2 to, float duration);
Tween Scale(const Ref<Object>& target, float to, float duration);
Tween ScaleX(const Ref<Object>& target, float to, float duration);
Tween ScaleY(const Ref<Object>& target, float to, float duration);

/// Degrees. Whole turns are dropped from the angles it writes.
Tween Rotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);

/// Along the path at an even speed, in the world or in anchored positions.
Tween Path(const Ref<Object>& target, TweenPath path, float duration);
Tween AnchorPosPath(const Ref<Object>& target, TweenPath path, float duration);

Tween Tint(const Ref<Drawable>& target, Color to, float duration);
/// The alpha alone.
Tween Fade(const Ref<Drawable>& target, float to, float duration);
Tween Fade(const Ref<CanvasGroup>& target, float to, float duration);

}  // namespace Tweens
}  // namespace kio
