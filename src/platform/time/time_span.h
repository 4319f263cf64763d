/*
 * Holds a length of time as one signed tick count and does all its arithmetic on that. Integer
 * results pass through FromTicks, which clamps them, and fractional counts through Scaled, which
 * rounds to the nearest tick. Since both keep the count within the limit, two spans can be added,
 * subtracted or negated without overflow.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace kio {

/// A signed length of time, in ticks of 100 ns. Arithmetic stops at about 14,600 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The 24.0 makes the whole sum a double, so large int arguments do not overflow; whole seconds
    // of this size are still exact. Parts may be negative or exceed their usual range: 90 minutes
    // is 1:30.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Max() { return FromTicks(kLimit); }
    // Clamps instead of failing, so a sum past the limit equals Max() or its negative.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks_ = ticks > kLimit ? kLimit : ticks < -kLimit ? -kLimit : ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, kTicksPerDay); }

    constexpr std::int64_t ticks() const { return ticks_; }

    /// Whole components; those of a negative span are negative.
    constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Division and remainder both cut toward zero: -90 minutes has -1 hours and -30 minutes.
    constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double totalDays() const { return In(kTicksPerDay); }
    constexpr double totalHours() const { return In(kTicksPerHour); }
    constexpr double totalMinutes() const { return In(kTicksPerMinute); }
    constexpr double totalSeconds() const { return In(kTicksPerSecond); }
    constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }
    /// Cut toward zero and held within an int, which the time since `DateTime::Min()` would overflow.
    constexpr int wholeSeconds() const {
        const std::int64_t whole = ticks_ / kTicksPerSecond;
        return static_cast<int>(whole > INT32_MAX ? INT32_MAX : whole < INT32_MIN ? INT32_MIN : whole);
    }

    constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan b) { return *this = *this + b; }
    constexpr TimeSpan& operator-=(TimeSpan b) { return *this = *this - b; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ - b.ticks_); }
    // The ticks of the span serve as the unit: 10 seconds times 1.5 is 100,000,000 ticks plus half
    // of that.
    friend constexpr TimeSpan operator*(TimeSpan a, double factor) { return Scaled(factor, a.ticks_); }
    // The defaulted comparison also supplies ==.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    /// Half the range of the ticks, so that no sum of two overflows.
    static constexpr std::int64_t kLimit = INT64_MAX / 2;

    /// Exact for whole counts; not-a-number is zero.
    static constexpr TimeSpan Scaled(double count, std::int64_t unit) {
        // Used for the special cases and the range check, not for the result, since a double
        // cannot hold every tick count above 2^53.
        const double rough = count * static_cast<double>(unit);
        if (rough != rough || rough == 0) return {};
        // Must precede the cast below: converting a double outside the range of int64_t is
        // undefined. Infinite counts end here too, unless the unit is 0, which makes them
        // not-a-number.
        if (rough >= 0x1p62 || rough <= -0x1p62) return rough > 0 ? Max() : -Max();
        const auto whole = static_cast<std::int64_t>(count);
        // Only the fraction goes through floating point. 1.5 seconds is 1 whole unit of 10,000,000
        // ticks and a rest of 5,000,000.
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // The cast cuts toward zero, so half a tick is added away from zero first to round to the
        // nearest.
        return FromTicks(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    std::int64_t ticks_ = 0;
};

}  // namespace kio
