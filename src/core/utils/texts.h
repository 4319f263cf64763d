#pragma once

#include <string>

#include "platform/time/time_span.h"

namespace kio::Utils {

/// A countdown in the player's language, such as "2h 5m". It shows the largest unit that is not zero, and of the
/// `maxStrings` - 1 units below it those that are not zero.
std::string ToStringGame(TimeSpan timeSpan, int maxStrings = 2, bool shortString = true);
/// "26:03:04", or without hours "62:03".
std::string ToStringGameUniform(TimeSpan timeSpan, bool showHour);

/// "1 234 567".
std::string ToStringWithSpaces(int val);
/// Grouped as the device's locale does it, with commas where that has no separator.
std::string ToStringWithCommas(int val);

/// Rich text that shows `text` literally, in the golden style of a pass holder unless `premiumType` is 0.
std::string ToPremiumText(const std::string& text, int premiumType);

}  // namespace kio::Utils
