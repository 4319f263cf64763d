// Include this where a record's `Fields` lists a `Curve` or a `Gradient`.
#pragma once

#include "engine/animation/curve.h"
#include "platform/json/json_fields.h"

namespace kio {

/// A list of {"time", "value", "inTangent", "outTangent"}.
template <>
struct JsonTraits<Curve> {
    static Json Write(const Curve& curve);
    static void Read(const Json& json, Curve& curve, JsonMode mode);
};

/// A list of {"time", "color"}.
template <>
struct JsonTraits<Gradient> {
    static Json Write(const Gradient& gradient);
    static void Read(const Json& json, Gradient& gradient, JsonMode mode);
};

}  // namespace kio
