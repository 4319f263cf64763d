#include "core/tween/tween_data.h"

#include "core/tween/curve_json.h"

namespace kio {

void TweenDataBase::Fields(JsonFields& f) {
    f("dur", dur);
    f("ease", ease);
    f("animationCurve", animationCurve);
    f("hasDelay", hasDelay);
    f("delay", delay);
    f("overshoot", overshoot);
    f("period", period);
    f("from", from);
    f("hasStartValue", hasStartValue);
}

void TweenDataFloat::Fields(JsonFields& f) {
    TweenDataBase::Fields(f);
    f("value", value);
    f("valueStart", valueStart);
}

void TweenDataVector3::Fields(JsonFields& f) {
    TweenDataBase::Fields(f);
    f("valueV3", valueV3);
    f("valueV3Start", valueV3Start);
}

void TweenDataColor::Fields(JsonFields& f) {
    TweenDataBase::Fields(f);
    f("color", color);
    f("colorStart", colorStart);
}

}  // namespace kio
