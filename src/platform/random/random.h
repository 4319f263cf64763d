#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/vector.h"

namespace kio {

/// A random sequence that a seed fixes on every machine, which the standard distributions do not promise.
/// Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal. With `max` below `min` it counts down.
    int Range(int min, int max);
    /// Anywhere between the two.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    double NextDouble();
    /// Evenly spread over the disc.
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            using std::swap;
            swap(list[i], list[Range(0, i + 1)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The game's shared source: different in each run unless seeded. Main thread only.
namespace Random {

RandomGenerator& Shared();

inline void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }

template <class List>
void Shuffle(List& list) {
    Shared().Shuffle(list);
}

/// Bits from the system, which no seed affects.
std::uint64_t Entropy();

}  // namespace Random
}  // namespace kio
