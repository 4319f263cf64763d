#pragma once

#include "core/tween/tween_data.h"
#include "engine/tween/tweens.h"

/// One helper for each animated property. It writes the record's start value if there is one, starts a tween to the
/// record's target, and answers it for further settings. The record is read inside the call and not kept.
namespace kio::TweenUtils {

/// Gives any tween the record's ease, delay and direction.
Tween DOData(const Tween& tween, const TweenDataBase& data);

/// Drives a lambda or a method of the owner from `valueStart` to `value`, whatever `hasStartValue` says.
template <class O, class F>
Tween To(const O& owner, F setter, const TweenDataFloat& data) {
    return DOData(Tweens::Value(owner, data.valueStart, data.value, data.dur, std::move(setter)), data);
}

Tween DOScale(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOScale(const Ref<Object>& target, const TweenDataVector3& data);
Tween DOScaleX(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOScaleY(const Ref<Object>& target, const TweenDataFloat& data);

Tween DOMove(const Ref<Object>& target, const TweenDataVector3& data);
Tween DOMoveX(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOMoveY(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOLocalMove(const Ref<Object>& target, const TweenDataVector3& data);
Tween DOLocalMoveX(const Ref<Object>& target, const TweenDataFloat& data);

Tween DORotate(const Ref<Object>& target, const TweenDataVector3& data, RotateMode mode = RotateMode::Fast);
Tween DORotateZ(const Ref<Object>& target, const TweenDataFloat& data, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(const Ref<Object>& target, const TweenDataVector3& data, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateZ(const Ref<Object>& target, const TweenDataFloat& data, RotateMode mode = RotateMode::Fast);

Tween DOAnchorPos(const Ref<Object>& target, const TweenDataVector3& data);
Tween DOAnchorPosX(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOAnchorPosY(const Ref<Object>& target, const TweenDataFloat& data);
/// The vector's x is for the left anchor, its y for the right one.
Tween DOAnchorX(const Ref<Object>& target, const TweenDataVector3& data);
Tween DOSizeDelta(const Ref<Object>& target, const TweenDataVector3& data);
/// These two bring the other axis to the value it has now.
Tween DOSizeDeltaX(const Ref<Object>& target, const TweenDataFloat& data);
Tween DOSizeDeltaY(const Ref<Object>& target, const TweenDataFloat& data);

Tween DOColor(const Ref<Drawable>& target, const TweenDataColor& data);
/// These two bring red, green and blue to the values they have now.
Tween DOColorAlpha(const Ref<Drawable>& target, const TweenDataFloat& data);
Tween DOColorAlpha(const Ref<Drawable>& target, float alpha, float duration);

Tween DOAnchorPosPath(const Ref<Object>& target, std::vector<Vec3> path, float duration,
                      PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Ignore, int resolution = 10);
/// Swells the scale by `scaleChange` and back, `wobblePerSecond` times a second.
Tween DOWobble(const Ref<Object>& rt, Vec2 scaleChange, float wobblePerSecond, float duration);
/// A wave that is 0 at 0, 1 at `scale` and 0 again at twice `scale`.
float GetSinWaveValueAt(float pos, float scale);

}  // namespace kio::TweenUtils
