/*
 * Converts between calendar fields and the ticks a date stores, counted from the first midnight of
 * year 1. The calendar arithmetic is left to std::chrono, while local and UTC conversions ask
 * Clock for the offset. Results beyond the calendar are held at its ends by DateTime::FromTicks.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/log.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // Stored ticks are never negative, so the division rounds down to the day.
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind_(kind) {
    Check(IsValid(year, month, day), "no such date");
    Check(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60, "no such time of day");
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    ticks_ = TimeSpan(static_cast<int>(days.count()), hour, minute, second).ticks();
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool DateTime::IsValid(int year, int month, int day) {
    // The month is tested before DaysInMonth is reached, which would treat a bad one as a checked
    // error.
    return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Check(month >= 1 && month <= 12, "no such month");
    return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

int DateTime::year() const { return static_cast<int>(CalendarDay(ticks_).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

int DateTime::dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }

DateTime DateTime::AddMonths(std::int64_t count) const {
    // Months since January of year 0, so January 2025 is 24,300.
    const int months = year() * 12 + month() - 1;
    // Compares `count` with the distance to the limit, because adding a huge count first could
    // overflow.
    if (count < 12 - months) return Min().WithKind(kind_);
    if (count >= (kLastYear + 1) * 12 - months) return Max().WithKind(kind_);
    const int newYear = static_cast<int>((months + count) / 12);
    const int newMonth = static_cast<int>((months + count) % 12) + 1;
    // 31 January 2025 plus one month is month 24,301, February 2025, where the day drops to 28.
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))).WithKind(kind_) + timeOfDay();
}

// The offset depends on the instant, which depends on the offset: a first guess comes within an hour of it.
TimeSpan DateTime::LocalOffset() const { return Clock::UtcOffsetAt(*this - Clock::UtcOffsetAt(*this)); }

DateTime DateTime::ToUtc() const {
    // A date of no kind is read as local here, but as UTC in ToLocal.
    return kind_ == DateKind::Utc ? *this : (*this - LocalOffset()).WithKind(DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind_ == DateKind::Local ? *this : (*this + Clock::UtcOffsetAt(*this)).WithKind(DateKind::Local);
}

}  // namespace kio
