/*
 * Checks calendar arithmetic, time spans, ISO text and the clock against worked dates. The clock's
 * offset and virtual time and the TZ variable are shared by the whole process, so the tests that
 * read local time first set what they need.
 */
#include <gmock/gmock.h>
#include <stdlib.h>
#include <time.h>

#include "engine/base/log.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leapDay.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.AddDays(1).dayOfYear(), 61);
    EXPECT_EQ(leapDay.AddSeconds(2), DateTime(2024, 3, 1));
    // A day that the target month lacks falls back to its last one, here 28 February.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 23, 59, 58));
    EXPECT_EQ(leapDay.AddMonths(-2).date(), DateTime(2023, 12, 29));
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_THROW(DateTime(1900, 2, 29), CheckedError);
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime::Min().AddMonths(-1), DateTime::Min());
    EXPECT_EQ(DateTime::Max().AddHours(1e300).ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2025, 1, 1).AddYears(INT32_MAX), DateTime::Max());
    EXPECT_EQ(TimeSpan::Max() + TimeSpan::Max(), TimeSpan::Max());
    // The gap is about -64 billion seconds, far below what 32 bits hold, so the result stops at
    // the smallest int instead of wrapping.
    EXPECT_EQ((DateTime::Min() - DateTime(2025, 1, 1)).wholeSeconds(), INT32_MIN);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

TEST(TimeSpan, ANegativeSpanHasNegativeComponents) {
    const TimeSpan span = TimeSpan::FromHours(-26.5) - TimeSpan::FromSeconds(4.25);
    EXPECT_THAT((std::array{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()}),
                testing::ElementsAre(-1, -2, -30, -4, -250));
}

TEST(DateTime, IsoTextKeepsTheKindAndTheInstant) {
    // At this offset, 01:00+02:00 is 23:00 UTC the day before and is written as 19:30-03:30. The
    // last case would pass the year 9999 in UTC, so its text must come back without being cut to
    // the maximum.
    Clock::SetUtcOffset(TimeSpan(-3, -30, 0));
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2025-03-10", "2025-03-10T00:00:00"},
        {"2025-03-10 14:00", "2025-03-10T14:00:00"},
        {"2025-03-10T14:05:30.250Z", "2025-03-10T14:05:30.25Z"},
        {"2025-03-10T14:05:30.123456789Z", "2025-03-10T14:05:30.1234567Z"},
        {"2025-03-10T01:00:00+0200", "2025-03-09T19:30:00-03:30"},
        {"9999-12-31T23:00:00-03:30", "9999-12-31T23:00:00-03:30"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), written);
    for (const char* text : {"", "0000-01-01", "2025-02-29", "2025-3-10", "2025-03-10T24:00:00", "2025-03-10T10:00:00.",
                             "2025-03-10T10:00:00Zx", "2025-03-10T10:00:00+2"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTime, LocalTimeFollowsTheSystemsSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Summer time starts at 01:00 UTC on this day, so local clocks go from 01:59 straight to
    // 03:00.
    const DateTime change(2025, 3, 30, 1, 0, 0, DateKind::Utc);
    EXPECT_EQ(change.AddMinutes(-1).ToLocal().ToIso(), "2025-03-30T01:59:00+01:00");
    EXPECT_EQ(change.ToLocal().ToIso(), "2025-03-30T03:00:00+02:00");
    EXPECT_EQ(change.ToLocal().ToUtc(), change);
}

TEST(Clock, VirtualTimeMovesOnlyWhenAdvancedAndSettingTheDateLeavesRealTimeAlone) {
    Clock::SetUtcOffset(TimeSpan::FromHours(2));
    // 90 seconds after 23:00 UTC is 01:01:30 on the next day at two hours ahead, which is why
    // Today gives the 10th.
    Clock::UseVirtual(*DateTime::ParseIso("2025-03-09T23:00:00Z"));
    const double start = Clock::Monotonic();
    Clock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Clock::Now().ToIso(), "2025-03-10T01:01:30+02:00");
    EXPECT_EQ(Clock::Today(), DateTime(2025, 3, 10));

    // Noon is taken as local time, hence 10:00 UTC; the monotonic reading still shows just the 90
    // seconds advanced.
    Clock::SetNow(DateTime(2020, 1, 1, 12));
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2020-01-01T10:00:00Z");
    EXPECT_DOUBLE_EQ(Clock::Monotonic() - start, 90);
}

}  // namespace
}  // namespace kio
