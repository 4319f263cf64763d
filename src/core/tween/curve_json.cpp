#include "core/tween/curve_json.h"

namespace kio {
namespace {

struct KeyRow : Keyframe {
    void Fields(JsonFields& f) {
        f("time", time);
        f("value", value);
        f("inTangent", inTangent);
        f("outTangent", outTangent);
    }
};

struct StopRow : Gradient::Stop {
    void Fields(JsonFields& f) {
        f("time", time);
        f("color", color);
    }
};

template <class To, class From>
std::vector<To> Converted(const std::vector<From>& items) {
    std::vector<To> converted;
    for (const From& item : items) converted.push_back(To{item});
    return converted;
}

}  // namespace

Json JsonTraits<Curve>::Write(const Curve& curve) { return ToJson(Converted<KeyRow>(curve.keys())); }

void JsonTraits<Curve>::Read(const Json& json, Curve& curve, JsonMode mode) {
    curve = Curve(Converted<Keyframe>(FromJson<std::vector<KeyRow>>(json, mode)));
}

Json JsonTraits<Gradient>::Write(const Gradient& gradient) { return ToJson(Converted<StopRow>(gradient.stops())); }

void JsonTraits<Gradient>::Read(const Json& json, Gradient& gradient, JsonMode mode) {
    gradient = Gradient(Converted<Gradient::Stop>(FromJson<std::vector<StopRow>>(json, mode)));
}

}  // namespace kio
