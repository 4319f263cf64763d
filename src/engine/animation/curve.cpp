/*
 * Evaluates keyframe curves and colour gradients at a given time. The constructors sort the keys,
 * and both `Evaluate` methods rely on that order in a binary search for the pair around the time.
 * `Linear`, `Smooth` and `Steps` only choose tangents, so one evaluation serves all three shapes.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"

namespace kio {
namespace {

template <class Key>
std::vector<Key> SortedByTime(std::vector<Key> keys) {
    // Stable, so of several keys at one time the last given sets the value from then on.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(SortedByTime(std::move(keys))) {}

Curve Curve::Linear(std::vector<Keyframe> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys_.size(); ++i) {
        Keyframe& a = curve.keys_[i - 1];
        Keyframe& b = curve.keys_[i];
        // Two keys at the same time make a jump, and their slope would divide by zero.
        a.outTangent = b.inTangent = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Keyframe> keys) {
    Curve curve = Linear(std::move(keys));
    for (Keyframe& key : curve.keys_) {
        // The harmonic mean of the slopes on either side keeps each segment monotonic.
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, while slopes 2 and -1 turn round and give 0.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

Curve Curve::Steps(std::vector<Keyframe> keys) {
    for (Keyframe& key : keys) key.outTangent = std::numeric_limits<float>::infinity();
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = FirstAfter(keys_, time);
    if (next == keys_.begin()) return next->value;
    const Keyframe& a = next[-1];
    // An infinite tangent must not reach the formula, where infinity times 0 is not a number.
    if (next == keys_.end() || std::isinf(a.outTangent) || std::isinf(next->inTangent)) return a.value;

    const float span = next->time - a.time;
    const float t = (time - a.time) / span;
    const float s = 1 - t;
    // The cubic Hermite form. With flat tangents from 0 to 1.2 over 0.3 s, time 0.15 gives t = 0.5
    // and the value 0.6.
    return Lerp(a.value, next->value, t * t * (3 - 2 * t)) + span * t * s * (s * a.outTangent - t * next->inTangent);
}

void Curve::SetValue(int keyIndex, float value) {
    Check(keyIndex >= 0 && keyIndex < std::ssize(keys_), "Changed a key that the curve does not have");
    keys_[keyIndex].value = value;
}

Gradient::Gradient(std::vector<Stop> stops) : stops_(SortedByTime(std::move(stops))) {}

Gradient Gradient::Fade(float opaqueFrom, float opaqueUntil) {
    constexpr Color kUnseen = kWhite.WithAlpha(0);
    // `Fade(0.2f, 0.7f)` is half opaque at 0.1. The stops get sorted, so the arguments must lie in
    // order between 0 and 1 to keep this shape.
    return {{0, kUnseen}, {opaqueFrom, kWhite}, {opaqueUntil, kWhite}, {1, kUnseen}};
}

Color Gradient::Evaluate(float time) const {
    if (stops_.empty()) return kWhite;
    const auto next = FirstAfter(stops_, time);
    if (next == stops_.begin()) return next->color;
    const Stop& a = next[-1];
    return next == stops_.end() ? a.color : Lerp(a.color, next->color, InverseLerp(a.time, next->time, time));
}

}  // namespace kio
