#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace kio::levels {

/// SplitMix64. Unlike the standard distributions, it gives the same rolls with every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Both ends are possible.
    int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    const auto& Pick(const auto& items) { return items[Next() % std::size(items)]; }

    void Shuffle(std::vector<int>& items) {
        for (size_t count = items.size(); count > 1; --count) std::swap(items[count - 1], items[Next() % count]);
    }

private:
    uint64_t state_;
};

}  // namespace kio::levels
