#pragma once

#include "engine/animation/curve.h"
#include "engine/tween/ease.h"

namespace kio {

class JsonFields;

/// How something moves, as a designer sets it. `TweenUtils` turns a record into a running tween.
struct TweenDataBase {
    float dur = 1;
    Ease ease = Ease::OutQuad;
    /// Used when `ease` is `Ease::Curve`.
    Curve animationCurve;
    bool hasDelay = false;
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    /// Runs from the target value back to the object's own.
    bool from = false;
    /// The start value is written into the object at once, even when there is a delay.
    bool hasStartValue = false;

    void Fields(JsonFields& f);
};

/// Each of these answers a changed copy, so that a record reads as one line and a shared one is never touched:
///
///     view->appearTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Delayed(0.1f);
///     TweenUtils::DOMove(tile, settings.tileMoveTD.EndingAt(slot));
template <class Record, class Value>
struct TweenData : TweenDataBase {
    [[nodiscard]] Record StartingAt(Value start) const {
        return Changed([&](Record& copy) {
            copy.hasStartValue = true;
            copy.startValue() = start;
        });
    }
    [[nodiscard]] Record EndingAt(Value end) const {
        return Changed([&](Record& copy) { copy.endValue() = end; });
    }
    [[nodiscard]] Record Lasting(float seconds) const {
        return Changed([&](Record& copy) { copy.dur = seconds; });
    }
    [[nodiscard]] Record Delayed(float seconds) const {
        return Changed([&](Record& copy) {
            copy.hasDelay = true;
            copy.delay = seconds;
        });
    }
    [[nodiscard]] Record EasedBy(const Curve& curve) const {
        return Changed([&](Record& copy) {
            copy.ease = Ease::Curve;
            copy.animationCurve = curve;
        });
    }
    [[nodiscard]] Record Overshooting(float amount, float elasticPeriod = 0) const {
        return Changed([&](Record& copy) {
            copy.overshoot = amount;
            copy.period = elasticPeriod;
        });
    }
    [[nodiscard]] Record Reversed() const {
        return Changed([](Record& copy) { copy.from = true; });
    }

protected:
    TweenData() = default;
    TweenData(float seconds, Ease kind) : TweenDataBase{.dur = seconds, .ease = kind} {}

private:
    template <class Change>
    Record Changed(Change change) const {
        Record copy = static_cast<const Record&>(*this);
        change(copy);
        return copy;
    }
};

struct TweenDataFloat : TweenData<TweenDataFloat, float> {
    float value = 0;
    float valueStart = 0;

    TweenDataFloat() = default;
    TweenDataFloat(float end, float seconds, Ease kind = Ease::OutQuad) : TweenData(seconds, kind), value(end) {}

    float& endValue() { return value; }
    float& startValue() { return valueStart; }
    void Fields(JsonFields& f);
};

struct TweenDataVector3 : TweenData<TweenDataVector3, Vec3> {
    Vec3 valueV3;
    Vec3 valueV3Start;

    TweenDataVector3() = default;
    TweenDataVector3(Vec3 end, float seconds, Ease kind = Ease::OutQuad) : TweenData(seconds, kind), valueV3(end) {}

    Vec3& endValue() { return valueV3; }
    Vec3& startValue() { return valueV3Start; }
    void Fields(JsonFields& f);
};

struct TweenDataColor : TweenData<TweenDataColor, Color> {
    Color color;
    Color colorStart;

    TweenDataColor() = default;
    TweenDataColor(Color end, float seconds, Ease kind = Ease::OutQuad) : TweenData(seconds, kind), color(end) {}

    Color& endValue() { return color; }
    Color& startValue() { return colorStart; }
    void Fields(JsonFields& f);
};

}  // namespace kio
