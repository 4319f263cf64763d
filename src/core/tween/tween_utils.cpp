#include "core/tween/tween_utils.h"

#include "engine/canvas/drawable.h"

namespace kio::TweenUtils {
namespace {

template <class Vector>
Vector WithX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector WithY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

void SetAnchorsX(Object& target, Vec2 span) {
    target.SetAnchors(WithX(target.anchorMin(), span.x), WithX(target.anchorMax(), span.y));
}

Tween AnchorsX(const Ref<Object>& target, Vec2 to, float duration) {
    const auto get = [target] { return Vec2(target->anchorMin().x, target->anchorMax().x); };
    const auto set = [target](Vec2 span) { SetAnchorsX(*target, span); };
    return Tweens::Property(*target, get, set, to, duration);
}

}  // namespace

Tween DOData(const Tween& tween, const TweenDataBase& data) {
    if (data.ease == Ease::Curve) {
        tween.SetEase(data.animationCurve);
    } else {
        tween.SetEase(data.ease, data.overshoot, data.period);
    }
    if (data.hasDelay) tween.SetDelay(data.delay);
    return data.from ? tween.From() : tween;
}

Tween DOScale(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetLocalScale(data.valueStart);
    return DOData(Tweens::Scale(target, data.value, data.dur), data);
}

Tween DOScale(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) target->SetLocalScale(data.valueV3Start.xy());
    return DOData(Tweens::Scale(target, data.valueV3.xy(), data.dur), data);
}

Tween DOScaleX(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetLocalScale(WithX(target->localScale(), data.valueStart));
    return DOData(Tweens::ScaleX(target, data.value, data.dur), data);
}

Tween DOScaleY(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetLocalScale(WithY(target->localScale(), data.valueStart));
    return DOData(Tweens::ScaleY(target, data.value, data.dur), data);
}

Tween DOMove(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) target->SetPosition(data.valueV3Start);
    return DOData(Tweens::Move(target, data.valueV3, data.dur), data);
}

Tween DOMoveX(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetPosition(WithX(target->position(), data.valueStart));
    return DOData(Tweens::MoveX(target, data.value, data.dur), data);
}

Tween DOMoveY(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetPosition(WithY(target->position(), data.valueStart));
    return DOData(Tweens::MoveY(target, data.value, data.dur), data);
}

Tween DOLocalMove(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) target->SetLocalPosition(data.valueV3Start);
    return DOData(Tweens::LocalMove(target, data.valueV3, data.dur), data);
}

Tween DOLocalMoveX(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetLocalPosition(WithX(target->localPosition(), data.valueStart));
    return DOData(Tweens::LocalMoveX(target, data.value, data.dur), data);
}

Tween DORotate(const Ref<Object>& target, const TweenDataVector3& data, RotateMode mode) {
    if (data.hasStartValue) target->SetAngles(data.valueV3Start);
    return DOData(Tweens::Rotate(target, data.valueV3, data.dur, mode), data);
}

Tween DORotateZ(const Ref<Object>& target, const TweenDataFloat& data, RotateMode mode) {
    if (data.hasStartValue) target->SetAngles({target->angles().xy(), data.valueStart});
    return DOData(Tweens::Rotate(target, {target->angles().xy(), data.value}, data.dur, mode), data);
}

Tween DOLocalRotate(const Ref<Object>& target, const TweenDataVector3& data, RotateMode mode) {
    if (data.hasStartValue) target->SetLocalAngles(data.valueV3Start);
    return DOData(Tweens::LocalRotate(target, data.valueV3, data.dur, mode), data);
}

Tween DOLocalRotateZ(const Ref<Object>& target, const TweenDataFloat& data, RotateMode mode) {
    if (data.hasStartValue) target->SetLocalAngles({target->localAngles().xy(), data.valueStart});
    return DOData(Tweens::LocalRotate(target, {target->localAngles().xy(), data.value}, data.dur, mode), data);
}

Tween DOAnchorPos(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) target->SetAnchoredPosition(data.valueV3Start.xy());
    return DOData(Tweens::AnchorPos(target, data.valueV3.xy(), data.dur), data);
}

Tween DOAnchorPosX(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetAnchoredX(data.valueStart);
    return DOData(Tweens::AnchorPosX(target, data.value, data.dur), data);
}

Tween DOAnchorPosY(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetAnchoredY(data.valueStart);
    return DOData(Tweens::AnchorPosY(target, data.value, data.dur), data);
}

Tween DOAnchorX(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) SetAnchorsX(*target, data.valueV3Start.xy());
    return DOData(AnchorsX(target, data.valueV3.xy(), data.dur), data);
}

Tween DOSizeDelta(const Ref<Object>& target, const TweenDataVector3& data) {
    if (data.hasStartValue) target->SetSizeDelta(data.valueV3Start.xy());
    return DOData(Tweens::SizeDelta(target, data.valueV3.xy(), data.dur), data);
}

Tween DOSizeDeltaX(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetSizeDelta(WithX(target->sizeDelta(), data.valueStart));
    return DOData(Tweens::SizeDelta(target, WithX(target->sizeDelta(), data.value), data.dur), data);
}

Tween DOSizeDeltaY(const Ref<Object>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetSizeDelta(WithY(target->sizeDelta(), data.valueStart));
    return DOData(Tweens::SizeDelta(target, WithY(target->sizeDelta(), data.value), data.dur), data);
}

Tween DOColor(const Ref<Drawable>& target, const TweenDataColor& data) {
    if (data.hasStartValue) target->SetColor(data.colorStart);
    return DOData(Tweens::Tint(target, data.color, data.dur), data);
}

Tween DOColorAlpha(const Ref<Drawable>& target, const TweenDataFloat& data) {
    if (data.hasStartValue) target->SetAlpha(data.valueStart);
    return DOData(DOColorAlpha(target, data.value, data.dur), data);
}

Tween DOColorAlpha(const Ref<Drawable>& target, float alpha, float duration) {
    return Tweens::Tint(target, target->color().WithAlpha(alpha), duration);
}

Tween DOAnchorPosPath(const Ref<Object>& target, std::vector<Vec3> path, float duration, PathType pathType,
                      PathMode pathMode, int resolution) {
    return Tweens::AnchorPosPath(target, {std::move(path), pathType, pathMode, resolution}, duration);
}

Tween DOWobble(const Ref<Object>& rt, Vec2 scaleChange, float wobblePerSecond, float duration) {
    const auto wobble = [=, base = rt->localScale()](float time) {
        rt->SetLocalScale(base + scaleChange * GetSinWaveValueAt(time, 1 / (wobblePerSecond * 2)));
    };
    return Tweens::Value(rt, 0, duration, duration, wobble).SetEase(Ease::Linear);
}

float GetSinWaveValueAt(float pos, float scale) { return (std::sin((pos / scale - 0.5f) * kPi) + 1) * 0.5f; }

}  // namespace kio::TweenUtils
