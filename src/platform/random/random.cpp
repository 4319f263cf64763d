/*
 * Turns one 64-bit state into repeatable numbers. Every draw goes through `NextBits`, which
 * advances the state, so adding, dropping or reordering calls changes all that follows for a given
 * seed. `Entropy` stands apart: it asks the system, and seeds the shared generator on first use.
 */
#include "platform/random/random.h"

#include <cstdlib>
#include <random>

namespace kio {

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Avoids a remainder by zero below, and draws nothing.
    if (min == max) return min;
    // Widened first, since the difference can overflow an `int`. `Range(5, 2)` has count 3 and
    // gives 5, 4 or 3.
    const std::uint64_t count = std::abs(std::int64_t{max} - min);
    const auto steps = static_cast<std::int64_t>(NextBits() % count);  // Biased by less than 2^-32.
    return static_cast<int>(min < max ? min + steps : min - steps);
}

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

// Keeps 24 bits, which a float holds exactly, so rounding never yields 1.
float RandomGenerator::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(Entropy());
    return shared;
}

std::uint64_t Random::Entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace kio
