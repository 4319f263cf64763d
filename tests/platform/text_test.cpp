/*
 * Feeds the text helpers literal input and compares the exact results, from formatting and
 * templates to trimming, encoding and number parsing. The cases share no state, so they can run in
 * any order.
 */
#include <gmock/gmock.h>

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace kio {
namespace {

TEST(Format, WritesValuesInEveryForm) {
    // Rounding follows the written decimal digits: 2.675f is stored just below 2.675 yet must give
    // 2.68, and 0.125 as a percentage is 12.5, rounded up to 13. A negative that rounds to zero
    // drops its sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {-7, "D2", "-07"},
        {100, "D2", "100"},
        {0, "0000", "0000"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.95, "n1", "1,000.0"},
        {2.675f, "F2", "2.68"},
        {-0.004, "F", "0.00"},
        {0.125, "P0", "13%"},
        {1234.5, "#,0.## MB", "1,234.5 MB"},
        {2.0, "0.#", "2"},
        {0.1f, "", "0.1"},
        {10, "X2", "0A"},
        {true, "", "True"},
        {DayOfWeek::Monday, "", "Monday"},
        {DateTime(2025, 3, 9, 0, 5, 7), "d/MM/yy h\\h mm:ss", "9/03/25 12h 05:07"},
    };
    for (const auto& [value, form, text] : cases) EXPECT_EQ(FormatValue(value, form), text) << form;
}

TEST(Format, FillsHolesAndLeavesBadOnesAsTheyAre) {
    // Width counts characters, so é, two bytes long, gets two spaces to fill three places.
    EXPECT_EQ(Format("{1}{0:D2} {{{0}}} [{1,3}|{0,-2}]", 4, "é"), "é04 {4} [  é|4 ]");
    EXPECT_EQ(Format("{0} {1} {x} {-1} {0,999999999} } {", "{0}"), "{0} {1} {x} {-1} {0,999999999} } {");
}

TEST(Strings, SplitTrimAndReplace) {
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Trim("\u3000 à b\u00A0\n"), "à b");
    EXPECT_EQ(Trim(" \t"), "");
    EXPECT_EQ(ReplaceAll("a.a", "a", "aa"), "aa.aa");
}

TEST(Strings, WorkInCharactersNotBytes) {
    EXPECT_EQ(ToUpper("привет é 寿"), "ПРИВЕТ É 寿");
    EXPECT_EQ(FirstCharacters("é🎋b", 2), "é🎋");
    EXPECT_EQ(ValidUtf8("🎋\xC0\x80\xF0\x9F"), "🎋\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, PercentEncodingLeavesNothingThatCouldChangeAnAddress) {
    // The explicit length of 15 keeps the final zero byte, which a plain C string would lose.
    const std::string value("a-._~/?&=#% é\0", 15);
    EXPECT_EQ(PercentEncode(value), "a-._~%2F%3F%26%3D%23%25%20%C3%A9%00");
    EXPECT_EQ(PercentDecode(PercentEncode(value) + "%z1%4"), value + "%z1%4");
}

TEST(Strings, NumbersParseWhollyOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.f);
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

}  // namespace
}  // namespace kio
