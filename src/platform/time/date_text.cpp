/*
 * Reads dates from ISO text and writes them by pattern. Parsing runs straight through a Scanner,
 * whose failure flag sticks, and asks once at the end whether all went well; until then the
 * numbers read may be meaningless. Writing cuts the pattern into runs of one character and turns
 * each into a field or a copy of itself.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "platform/time/clock.h"
#include "platform/time/date_time.h"

namespace kio {
namespace {

/// Reads from the front of a text, and remembers whether anything it insisted on was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
    bool succeeded() const { return !failed_ && rest_.empty(); }

    bool Accept(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void Expect(char c) { failed_ |= !Accept(c); }

    // Takes exactly `digits` digits: fewer is a failure, and further ones stay in the text for the
    // next step to trip over.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && atDigit(); --digits, rest_.remove_prefix(1)) value = value * 10 + (rest_[0] - '0');
        failed_ |= digits > 0 || value > max;
        return value;
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

TimeSpan ScanTimeOfDay(Scanner& in) {
    const int hour = in.Number(2, 23);
    in.Expect(':');
    const int minute = in.Number(2, 59);
    if (!in.Accept(':')) return {hour, minute, 0};
    TimeSpan time(hour, minute, in.Number(2, 59));
    if (in.Accept('.')) {
        std::int64_t unit = TimeSpan::kTicksPerSecond;
        do {
            // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000
            // ticks. From the eighth digit on the unit is 0, so finer digits are read but add
            // nothing. A point with no digit after it fails.
            time += TimeSpan::FromTicks(in.Number(1, 9) * (unit /= 10));
        } while (in.atDigit());
    }
    return time;
}

std::optional<TimeSpan> ScanOffset(Scanner& in) {
    const int sign = in.Accept('+') ? 1 : in.Accept('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const int hours = in.Number(2, 23);
    // Accepts "+05:30", "+0530" and "+05"; after a colon the minutes are required.
    const int minutes = in.Accept(':') || in.atDigit() ? in.Number(2, 59) : 0;
    // The sign goes on both parts, so "-05:30" is 330 minutes behind, not 270.
    return TimeSpan(sign * hours, sign * minutes, 0);
}

std::string SevenDigitFraction(DateTime date) { return fmt::format("{:07}", date.ticks() % TimeSpan::kTicksPerSecond); }

std::string Field(DateTime date, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        // One or two letters give the year within its century: 2025 is "25" for yy.
        case 'y': return padded(width <= 2 ? date.year() % 100 : date.year());
        case 'M': return padded(date.month());
        case 'd': return padded(date.day());
        case 'H': return padded(date.hour());
        // Hours 0 and 12 both give 12, and 13 gives 1.
        case 'h': return padded((date.hour() + 11) % 12 + 1);
        case 'm': return padded(date.minute());
        case 's': return padded(date.second());
        // Cuts rather than rounds, and yields seven digits at most.
        case 'f': return SevenDigitFraction(date).substr(0, width);
        default: return std::string(width, letter);
    }
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner in(text);
    const int year = in.Number(4, 9999);
    in.Expect('-');
    const int month = in.Number(2, 12);
    in.Expect('-');
    const int day = in.Number(2, 31);
    const TimeSpan time = in.Accept('T') || in.Accept(' ') ? ScanTimeOfDay(in) : TimeSpan();
    const bool isUtc = in.Accept('Z');
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : ScanOffset(in);
    // Must precede the constructor below, for which a date such as 30 February is a checked error.
    if (!in.succeeded() || !IsValid(year, month, day)) return std::nullopt;

    // With "14:05+02:00" on a device one hour ahead of UTC, the instant is 12:05 UTC, and the
    // reading moves by 1 - 2 hours to 13:05 local.
    const DateTime reading = DateTime(year, month, day) + time;
    if (!offset) return reading.WithKind(isUtc ? DateKind::Utc : DateKind::None);
    // One step from offset to offset: near either end of the calendar the UTC reading may not exist.
    return (reading + (Clock::UtcOffsetAt(reading - *offset) - *offset)).WithKind(DateKind::Local);
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point stops the erasing, so the zeros of the seconds survive: "30.0000000" becomes
    // "30.", then "30".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (kind_ == DateKind::Utc) text += 'Z';
    if (kind_ == DateKind::Local) {
        const TimeSpan offset = LocalOffset();
        // The sign is written apart from the hours, since half an hour behind UTC has an hour part
        // of 0.
        text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                            std::abs(offset.minutes()));
    }
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
    std::string text;
    while (!pattern.empty()) {
        const bool escaped = pattern[0] == '\\' && pattern.size() > 1;
        // A run that reaches the end of the pattern finds no other character, and min turns that
        // into the remaining length.
        const std::size_t run = escaped ? 2 : std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += escaped ? std::string(1, pattern[1]) : Field(*this, pattern[0], run);
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace kio
