/*
 * Hashes the seed text into a state that each draw moves on by one step, so adding, dropping or
 * reordering draws changes every later result for that seed.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kio::backend {

/// Random numbers that the same seed always repeats (FNV-1a into SplitMix64).
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const unsigned char byte : seed) state_ = (state_ ^ byte) * 0x100000001B3;
    }

    /// Both ends included.
    int64_t Between(int64_t least, int64_t most) {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return least + static_cast<int64_t>((bits ^ (bits >> 31)) % static_cast<uint64_t>(most - least + 1));
    }

    bool Chance(int percent) { return Between(0, 99) < percent; }

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        // `choices` must not be empty: the range 0 to -1 would make the divisor in Between zero.
        return choices[Between(0, std::ssize(choices) - 1)];
    }

private:
    uint64_t state_ = 0xCBF29CE484222325;
};

}  // namespace kio::backend
