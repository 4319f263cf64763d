#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace kio {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Which clock a date was read from.
enum class DateKind : std::uint8_t { None, Utc, Local };

/// A calendar date and time of day in the years 1 to 9999; arithmetic stops at either end. Comparing and
/// subtracting look at the reading only, not the kind: convert first when mixing local and UTC dates.
class DateTime {
public:
    /// The minimum date: midnight of 1 January of the year 1.
    constexpr DateTime() = default;
    /// A date that does not exist is a checked error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::None);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay, DateKind::Utc); }
    static constexpr DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::None) {
        DateTime date;
        date.ticks_ = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
        date.kind_ = kind;
        return date;
    }

    static bool IsLeapYear(int year);
    static bool IsValid(int year, int month, int day);
    /// A month outside 1 to 12 is a checked error.
    static int DaysInMonth(int year, int month);

    /// "2025-03-09", then optionally "T14:05", ":30", ".25" and a zone. "Z" gives a UTC date, an offset the same
    /// instant as a local date, and no zone a date of no kind.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "2025-03-09T14:05:30", a fraction if there is one, then "Z", the local offset or nothing, by kind.
    std::string ToIso() const;
    /// Runs of y, M, d, H, h, m, s and f are that field in at least so many digits; the rest, and whatever follows a
    /// backslash, is copied. The default, "yyyy-MM-dd HH:mm:ss", is read back by `ParseIso`.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr DateKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    constexpr DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }

    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(std::int64_t count) const;
    DateTime AddYears(int count) const { return AddMonths(count * std::int64_t{12}); }

    /// The same reading under another kind.
    constexpr DateTime WithKind(DateKind kind) const { return FromTicks(ticks_, kind); }
    /// The same instant on the other clock. A date of no kind is taken to need the conversion.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return FromTicks(a.ticks_ + b.ticks(), a.kind_); }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return a + -b; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks_ - b.ticks_); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    /// How far this reading, taken as local, is ahead of UTC.
    TimeSpan LocalOffset() const;

    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::None;
};

}  // namespace kio
