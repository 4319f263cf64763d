/*
 * Builds a getter and a setter for a property and starts a PropertyTween on them. Whole animates a
 * complete property, OneAxis a single component, and Turn handles angles; the named functions
 * mostly choose which members to bind as template arguments. The lambdas hold a bare pointer,
 * while the target travels beside them as the Owner that decides how long they may be called.
 */
#include "engine/tween/tweens.h"

#include "engine/canvas/drawable.h"
#include "engine/canvas/groups.h"
#include "engine/tween/property_tween.h"

namespace kio::Tweens {
namespace {

using detail::PropertyTween;
using detail::TweenState;

// The functions may hold the object by pointer: a tween calls neither once its target has ended.

template <auto Get, auto Set, class Target, class T>
Tween Whole(const Ref<Target>& target, T to, float duration) {
    // Dereferencing here makes an empty target fail when the tween is made, not at some later
    // step.
    Target* object = &*target;
    return Property<T>(
        target, [object] { return (object->*Get)(); }, [object](T value) { (object->*Set)(value); }, to, duration);
}

template <auto Get, auto Set, auto Axis>
Tween OneAxis(const Ref<Object>& target, float to, float duration) {
    Object* object = &*target;
    // The whole value is read again at each write and one component replaced. MoveX and MoveY can
    // therefore run together on one object; a copy kept from the start would make each undo the
    // other's axis.
    const auto set = [object](float value) {
        auto whole = (object->*Get)();
        whole.*Axis = value;
        (object->*Set)(whole);
    };
    return Property<float>(target, [object] { return (object->*Get)().*Axis; }, set, to, duration);
}

// SetLocalScale is overloaded, and a template argument must name one function, so the cast picks
// the Vec2 form.
constexpr auto kSetScale = static_cast<void (Object::*)(Vec2)>(&Object::SetLocalScale);

class ShortestTurn final : public PropertyTween<Vec3> {
public:
    using PropertyTween::PropertyTween;

private:
    // std::remainder brings each axis into -180 to 180. From 350 to 10 the way is -340, which
    // becomes 20, so the tween aims at 370 and passes through 360 instead of turning back through
    // 180.
    Vec3 Aim(Vec3 start, Vec3 end) const override {
        const Vec3 way = end - start;
        return start + Vec3(std::remainder(way.x, 360.f), std::remainder(way.y, 360.f), std::remainder(way.z, 360.f));
    }
};

template <auto Get, auto Set>
Tween Turn(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode) {
    Object* object = &*target;
    const auto get = [object] { return (object->*Get)(); };
    // fmod drops whole turns and keeps the sign: 370 is written as 10, and -370 as -10. Only the
    // written value is reduced; the tween itself goes on counting past 360.
    const auto set = [object](Vec3 v) {
        (object->*Set)({std::fmod(v.x, 360.f), std::fmod(v.y, 360.f), std::fmod(v.z, 360.f)});
    };
    if (mode == RotateMode::Fast)
        return TweenState::Start(std::make_shared<ShortestTurn>(target, get, set, to, duration));
    const Tween tween = Property<Vec3>(target, get, set, to, duration);
    // FastBeyond360 keeps the end as given, so 0 to 720 makes two full turns. Both AxisAdd modes
    // take the angles as an amount to add to the start.
    return mode == RotateMode::FastBeyond360 ? tween : tween.SetRelative();
}

}  // namespace

// type_identity keeps the two functions out of deduction. T comes from the end value alone, and
// lambdas can then convert to std::function.
template <class T>
Tween Property(Owner target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return TweenState::Start(std::make_shared<PropertyTween<T>>(target, std::move(get), std::move(set), to, duration));
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A further property type needs its own line.
template Tween Property(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

// A plain TweenState keeps the clock, callbacks and waiters, while its Begin, Show and OnEnd do
// nothing.
Tween Delay(Owner owner, float seconds) { return TweenState::Start(std::make_shared<TweenState>(owner, seconds)); }

Tween Move(const Ref<Object>& target, Vec3 to, float duration) {
    return Whole<&Object::position, &Object::SetPosition>(target, to, duration);
}

Tween MoveX(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::position, &Object::SetPosition, &Vec3::x>(target, to, duration);
}

Tween MoveY(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::position, &Object::SetPosition, &Vec3::y>(target, to, duration);
}

Tween LocalMove(const Ref<Object>& target, Vec3 to, float duration) {
    return Whole<&Object::localPosition, &Object::SetLocalPosition>(target, to, duration);
}

Tween LocalMoveX(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::localPosition, &Object::SetLocalPosition, &Vec3::x>(target, to, duration);
}

Tween LocalMoveY(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::localPosition, &Object::SetLocalPosition, &Vec3::y>(target, to, duration);
}

Tween AnchorPos(const Ref<Object>& target, Vec2 to, float duration) {
    return Whole<&Object::anchoredPosition, &Object::SetAnchoredPosition>(target, to, duration);
}

Tween AnchorPosX(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::anchoredPosition, &Object::SetAnchoredPosition, &Vec2::x>(target, to, duration);
}

Tween AnchorPosY(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::anchoredPosition, &Object::SetAnchoredPosition, &Vec2::y>(target, to, duration);
}

Tween SizeDelta(const Ref<Object>& target, Vec2 to, float duration) {
    return Whole<&Object::sizeDelta, &Object::SetSizeDelta>(target, to, duration);
}

Tween Scale(const Ref<Object>& target, Vec2 to, float duration) {
    return Whole<&Object::localScale, kSetScale>(target, to, duration);
}

// Both axes head for the same factor, so a scale of (1, 2) sent to 3 ends at (3, 3) and loses its
// proportions on the way.
Tween Scale(const Ref<Object>& target, float to, float duration) { return Scale(target, Vec2(to, to), duration); }

Tween ScaleX(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::localScale, kSetScale, &Vec2::x>(target, to, duration);
}

Tween ScaleY(const Ref<Object>& target, float to, float duration) {
    return OneAxis<&Object::localScale, kSetScale, &Vec2::y>(target, to, duration);
}

Tween Rotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode) {
    return Turn<&Object::angles, &Object::SetAngles>(target, to, duration, mode);
}

Tween LocalRotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode) {
    return Turn<&Object::localAngles, &Object::SetLocalAngles>(target, to, duration, mode);
}

Tween Tint(const Ref<Drawable>& target, Color to, float duration) {
    return Whole<&Drawable::color, &Drawable::SetColor>(target, to, duration);
}

Tween Fade(const Ref<Drawable>& target, float to, float duration) {
    return Whole<&Drawable::alpha, &Drawable::SetAlpha>(target, to, duration);
}

Tween Fade(const Ref<CanvasGroup>& target, float to, float duration) {
    // Alpha is a plain field here, so the lambdas point into the group itself. That pointer is
    // good only as long as the group lives, which is why the group is also passed as the tween's
    // target.
    float* alpha = &target->alpha;
    return Property<float>(target, [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, duration);
}

}  // namespace kio::Tweens
