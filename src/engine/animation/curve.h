#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace kio {

/// Tangents are slopes, in value per unit of time. An infinite one holds the earlier key's value up to the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A value over time: cubic between its keys, level before the first and after the last, and 0 without keys.
///
/// `Curve{{0, 0}, {0.3f, 1.2f}, {0.5f, 1}}` has flat tangents, so it eases out of each key and into the next.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}
    explicit Curve(std::vector<Keyframe> keys);

    /// Straight lines between the keys.
    static Curve Linear(std::vector<Keyframe> keys);
    /// Flows through the keys, and rests only at the ends and where it turns round. It never overshoots a key.
    static Curve Smooth(std::vector<Keyframe> keys);
    /// Jumps from key to key.
    static Curve Steps(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    /// By rising time.
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    /// Keeps the key's time and tangents. A `CheckedError` for a key it does not have.
    void SetValue(int keyIndex, float value);

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    std::vector<Keyframe> keys_;
};

/// A colour over time, blended linearly between its stops, and white without any.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;

        friend bool operator==(const Stop&, const Stop&) = default;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : Gradient(std::vector<Stop>(stops)) {}
    explicit Gradient(std::vector<Stop> stops);

    /// White, fading in from 0 until `opaqueFrom` and out from `opaqueUntil` until 1.
    static Gradient Fade(float opaqueFrom, float opaqueUntil);

    Color Evaluate(float time) const;
    const std::vector<Stop>& stops() const { return stops_; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<Stop> stops_;
};

}  // namespace kio
