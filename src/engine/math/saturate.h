#pragma once

#include <cstdint>

namespace kio {

/// The nearest int. For sums of stored counts, which may be anything: `Saturate(std::int64_t{a} * b)`.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }

}  // namespace kio
