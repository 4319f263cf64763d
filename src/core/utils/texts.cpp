/*
 * Turns time spans, numbers and plain text into the strings the interface shows. The two time
 * formats differ in purpose: one picks translated units and drops zeros, the other prints fixed
 * two-digit fields. Both number formats share one helper, which groups with commas first and then
 * swaps them for the separator wanted.
 */
#include "core/utils/texts.h"

#include <cmath>

#include "core/localization/strings.h"
#include "engine/text/markup.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

// "N0" writes 1234567 as "1,234,567", and replacing each comma by a space gives "1 234 567". The
// replacement relies on the comma being the group separator at this point, whatever the device's
// locale uses.
std::string Grouped(int value, std::string_view separator) {
    return ReplaceAll(FormatValue(value, "N0"), ",", separator);
}

// Cuts a fractional total to the whole units already completed: 62.05 minutes become 62, and the
// seconds field shows the rest.
std::int64_t Floored(double total) { return static_cast<std::int64_t>(std::floor(total)); }

}  // namespace

std::string Utils::ToStringGame(TimeSpan timeSpan, int maxStrings, bool shortString) {
    struct Unit {
        int count;
        const char* key;
    };
    const Unit units[] = {{timeSpan.days(), shortString ? "day_short" : "day"},
                          {timeSpan.hours(), shortString ? "hour_short" : "hour"},
                          {timeSpan.minutes(), shortString ? "min_short" : "min"},
                          {timeSpan.seconds(), shortString ? "sec_short" : "sec"}};
    std::string text;
    int positions = 0;
    for (const Unit& unit : units) {
        // Days come first and need no room check. A unit that is zero or negative is never
        // written.
        if (unit.count > 0 && (&unit == units || positions < maxStrings)) {
            text += (text.empty() ? "" : " ") + std::to_string(unit.count) + Strings::Get(unit.key);
        }
        // Counting starts at the first unit written, and from there zero units use up a place too.
        // With `maxStrings` 2, 2 hours, 0 minutes and 7 seconds give only the hours: the minutes
        // take the second place, so the seconds are not shown as if they followed directly.
        if (!text.empty()) ++positions;
    }
    // Nothing was above zero, so a finished countdown reads as zero seconds instead of an empty
    // label.
    return text.empty() ? "0 " + Strings::Get(units[3].key) : text;
}

std::string Utils::ToStringGameUniform(TimeSpan timeSpan, bool showHour) {
    // The leading field takes the total, not the component, so that hours left out are not lost: 1
    // hour, 2 minutes and 3 seconds become "62:03". D2 pads to two digits but does not cut longer
    // numbers.
    if (!showHour) return Format("{0:D2}:{1:D2}", Floored(timeSpan.totalMinutes()), timeSpan.seconds());
    return Format("{0:D2}:{1:D2}:{2:D2}", Floored(timeSpan.totalHours()), timeSpan.minutes(), timeSpan.seconds());
}

std::string Utils::ToStringWithSpaces(int val) { return Grouped(val, " "); }

std::string Utils::ToStringWithCommas(int val) { return Grouped(val, Device::DigitGroupSeparator()); }

std::string Utils::ToPremiumText(const std::string& text, int premiumType) {
    // Escape before wrapping. The other way round, the style tags themselves would be escaped and
    // shown as text.
    const std::string literal = EscapeMarkup(text);
    return premiumType == 0 ? literal : "<style=golden_dynamic>" + literal + "</style>";
}

}  // namespace kio
